/*
 * Spawns the loaded level's pieces if editing is on and the level's name matches the one to
 * overwrite; otherwise placed is left alone.
 */
#include "editor/editor_level_opener.h"

#include "levels/level_parser.h"
#include "levels/prev_created.h"

namespace lr {

void EditorLevelOpener::start() {
    LevelParser* parser = LevelParser::mee;
    if (!parser || !prevCreated::lvledit || LevelParser::levelElements.empty() ||
        LevelParser::currentLevelName != prevCreated::overwriteLevelName)
        return;
    placed = parser->spawnLevelPieces();
}

}  // namespace lr
