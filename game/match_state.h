#pragma once

#include <string>

#include "game/game_state.h"

namespace lr {

/// The match values the rider, the cameras and the menus read and write: one set for the
/// whole process, main thread only. The race's match manager owns their meaning and resets
/// them between matches; everyone else only reads them or reports into them.
struct MatchState {
    MatchState() = delete;

    /// Where the match stands; a single run uses it too (the rider sets Playing when it starts).
    static inline GameState MyGameState = GameState::SettingUp;
    /// The race theme number as decimal text ("1" to "8").
    static inline std::string currentThemename = "1";
    /// The next text message to send to the other riders; empty when none is waiting.
    static inline std::string outgoingMessage;
    /// Participants a race needs to start.
    static inline int requiredPlayerstoStart = 4;
    /// The race was joined from an invitation.
    static inline bool fromInvitation = false;

    /// Whether every rider of the race has reported ready (always true with no race).
    static bool allPlayersReady() { return true; }
    /// Ends the race: every rider stops at the finish line.
    static void finishRace() { MyGameState = GameState::Finished; }
};

}  // namespace lr
