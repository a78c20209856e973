/*
 * Without a level store or with an empty element list, start() returns before touching the run
 * record, which then keeps its earlier values.
 */
#include "content/level/level_pieces_spawner.h"

#include "editor/level_run_record.h"
#include "levels/level_parser.h"

namespace lr {

void LevelPiecesSpawner::start() {
    LevelParser* parser = LevelParser::mee;
    if (!parser || LevelParser::levelElements.empty()) return;
    LevelRunRecord& record = LevelRunRecord::last();
    record.ridden = true;
    record.name = LevelParser::currentLevelName;
    record.spawned = parser->spawnLevelPieces();
}

}  // namespace lr
