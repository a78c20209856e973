#pragma once

#include <string>

namespace lr {

/// The board store's part in a race: the pop-ups over the store and the race step the
/// game-mode screen chose. The store calls these and knows nothing else of races; each does
/// nothing for pop-ups or a match manager the scene lacks. Main thread only.
class StoreRace {
public:
    StoreRace() = delete;

    /// The store opened: the busy wheel stops, the waiting pop-ups hide, and a race joined
    /// from an invitation shows the joining-room pop-up over the blurred board.
    static void showOpeningPopups();
    /// An owned board was confirmed in a race: runs the step `MultiSetup::myWorkIs` names.
    /// Returns true for an invitation race, whose rider the store then sends (sendRider).
    static bool start();
    /// Queues "oppchar_" + `charSelected` ("Player3") for the other riders.
    static void sendRider(const std::string& charSelected);
};

}  // namespace lr
