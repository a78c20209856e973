#pragma once

namespace lr {

/// What the missions came to in this process, for the program's end-of-run summary. The
/// mission flow writes it; nothing else reads it.
struct MissionRecord {
    int reached = 0;    ///< the slot of the mission being played (0 before one was shown)
    int completed = 0;  ///< missions completed in this process
    int coinsPaid = 0;  ///< reward coins banked in this process

    static MissionRecord& last() {
        static MissionRecord record;
        return record;
    }
};

}  // namespace lr
