#pragma once

#include <string>
#include <vector>

namespace lr {

/// What the last race came to, for the program's summary line.
struct RaceRecord {
    struct Rider {
        std::string id;
        std::string name;
        std::string look;  ///< "Player3"
        int place = 0;
        bool finished = false;
        int distance = 0;  ///< as the display counts it
    };
    bool ran = false;
    std::string kind;           ///< "computer", "quick", "friends"
    std::vector<Rider> riders;  ///< by place
    std::string winner;         ///< the first rider's name
    float largestCorrection = 0;
    float meanCorrection = 0;
    /// The longest step a drawn remote rider took in one frame to catch up with a sync.
    float largestCorrectionStep = 0;
    /// The largest distance, at a sync, between a remote rider as drawn and where it was.
    float largestDrawnError = 0;
    int syncs = 0;
    int dropped = 0;
    /// Falls of the computer riders in the race, all of them together.
    int computerCrashes = 0;
    bool connectionLost = false;

    static RaceRecord& last() {
        static RaceRecord record;
        return record;
    }
};

}  // namespace lr
