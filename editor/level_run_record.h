#pragma once

#include <string>

namespace lr {

/// What the last ridden level of this process came to, for the program's end-of-run summary:
/// which level, how many pieces it brought into the scene and whether the rider reached its
/// finish. The level's opening and the scene write it; nothing else reads it.
struct LevelRunRecord {
    bool ridden = false;  ///< a level was opened for riding in this process
    std::string name;
    int spawned = 0;  ///< pieces created for it
    bool finished = false;

    static LevelRunRecord& last() {
        static LevelRunRecord record;
        return record;
    }
};

}  // namespace lr
