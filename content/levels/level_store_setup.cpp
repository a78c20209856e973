/*
 * Does nothing while LevelParser::mee is set; otherwise creates the store with a check that
 * accepts a name found in the piece table either as a name or as a resource.
 */
#include "content/levels/level_store_setup.h"

#include "content/pieces/piece_table.h"
#include "levels/level_parser.h"
#include "platform/core/engine.h"

namespace lr {

void ensureLevelParser(Engine& engine) {
    if (LevelParser::mee) return;
    auto& parser = engine.createObject("LevelParser").addComponent<LevelParser>();
    parser.isPiece = [](std::string_view name) {
        return pieces::findByName(name) != nullptr || pieces::findByResource(name) != nullptr;
    };
}

}  // namespace lr
