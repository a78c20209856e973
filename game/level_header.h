#pragma once

namespace lr {

/// Two header values of the level read last, shared by the level parts: the loader sets them,
/// the level pages read them. Main thread only.
struct LevelHeader {
    LevelHeader() = delete;

    /// Index of the level's end marker; 0 before any level is read.
    static inline int lvldistance = 0;
    /// The level's sky, 1 and up.
    static inline int skyboxnumber = 1;
};

}  // namespace lr
