#pragma once

#include <string>

#include "race/game_state.h"

namespace lr {

/// The match manager. Until races exist it holds only what the run reads and sets: the match
/// state, the race theme and the outgoing message slot.
class TarnMultiManager {
public:
    static inline GameState MyGameState = GameState::SettingUp;
    /// The race theme number as decimal text ("1" to "8").
    static inline std::string currentThemename = "1";
    /// The next text message to send to the other riders; empty when none is waiting.
    static inline std::string outgoingMessage;
    /// Whether every rider of the race has reported ready (always true with no race).
    static bool allPlayersReady() { return true; }
    /// Stops every rider and ends the race at the finish line.
    static void finishRace() { MyGameState = GameState::Finished; }
};

}  // namespace lr
