#pragma once

namespace lr {

/// What the straight course came to in this process, for the program's end-of-run summary:
/// whether it was ridden, how far the last ride went, its coins, crashes and continues, and
/// how many segments were moved ahead. The course scene writes it; nothing else reads it.
struct CourseRecord {
    bool ridden = false;
    int distance = 0;
    int coins = 0;
    int crashes = 0;
    int continues = 0;
    int segments = 0;
    bool ended = false;  ///< the continue offer ran out: the try-again page showed

    static CourseRecord& last() {
        static CourseRecord record;
        return record;
    }
};

}  // namespace lr
