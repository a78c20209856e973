#pragma once

#include <string>

#include "game/game_state.h"

namespace lr {

/// What a race adds to the rider's own steps: the match manager implements it and hangs it in
/// MatchState::link while it lives, so the rider (which sits below the race in the layering)
/// reports into the race without knowing it. Main thread only.
class MatchLink {
public:
    /// The local rider is ready (more than 2 s after its start): tell the others, count it.
    virtual void onLocalReady() = 0;
    /// Every participant of the race has reported ready.
    virtual bool checkIsAllReady() const = 0;
    /// The local rider's ready report found everyone ready: start the countdown, once.
    virtual void startWhenAllReady() = 0;
    /// The local rider took move `moveByte` ('1' left, '2' right, '3' jump, '4' slide).
    virtual void onLocalMove(char moveByte) = 0;
    /// The local rider reached "TheEnd" while the match was Playing.
    virtual void finishLocalRace() = 0;

protected:
    ~MatchLink() = default;
};

/// How a race rider moves up and down, as its position syncs tell the others (the digit the
/// sync carries): on the ground, in the air under gravity (a jump, a fall), or in the flight of
/// a ramp (three quarters of a second) or of a booster, where gravity is off and the rider is
/// drawn up toward the flight height.
enum class RiderFlight : int { Ground = 0, Air = 1, Ramp = 2, Booster = 3 };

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
    /// The live match manager; null in a program without races.
    static inline MatchLink* link = nullptr;

    /// Whether every rider of the race has reported ready (always true with no race).
    static bool allPlayersReady() { return !link || link->checkIsAllReady(); }
    /// Ends the race: every rider stops at the finish line.
    static void finishRace() {
        if (link) {
            link->finishLocalRace();
        } else {
            MyGameState = GameState::Finished;
        }
    }
};

}  // namespace lr
