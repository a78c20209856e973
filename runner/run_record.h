#pragma once

namespace lr {

/// What the last run of this process came to, for the program's end-of-run summary. The run
/// display writes it as the run goes; nothing else reads it.
struct RunRecord {
    int distance = 0;  ///< the distance the display showed last
    int coins = 0;     ///< that run's coins
    bool crashed = false;

    static RunRecord& last() {
        static RunRecord record;
        return record;
    }
};

}  // namespace lr
