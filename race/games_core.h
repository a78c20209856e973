/*
 * Forwards each static call to whatever RaceBridge::current() returns at that moment. It keeps no
 * pointer and no state between calls, so a bridge replaced between two calls is picked up by the
 * next one. The void calls give the caller no sign that a request was dropped for want of a
 * bridge.
 */
#pragma once

#include <cstdint>
#include <string>

#include "race/race_bridge.h"

namespace lr {

/// The static games-core half of the service bridge: sign-in, achievements, leaderboards.
/// Each operation goes to the newest RaceBridge and does nothing without one; the meaning of
/// every call is on RaceBridge.
struct GamesCore {
    // All members are static, so the type is used by name alone and can't be instantiated.
    GamesCore() = delete;

    static void init() {
        if (auto* b = RaceBridge::current()) b->init();
    }
    static void attemptSilentAuthentication() {
        if (auto* b = RaceBridge::current()) b->attemptSilentAuthentication();
    }
    static void authenticate() {
        if (auto* b = RaceBridge::current()) b->authenticate();
    }
    static void signOut() {
        if (auto* b = RaceBridge::current()) b->signOut();
    }
    // False covers two cases: there is no bridge, or there is one and it reports no sign-in. A
    // caller can't tell them apart from the result.
    static bool isSignedIn() {
        auto* b = RaceBridge::current();
        return b && b->isSignedIn();
    }
    static void showAchievements() {
        if (auto* b = RaceBridge::current()) b->showAchievements();
    }
    static void unlockAchievement(const std::string& achievementId,
                                  bool showsCompletionNotification) {
        if (auto* b = RaceBridge::current())
            b->unlockAchievement(achievementId, showsCompletionNotification);
    }
    static void incrementAchievement(const std::string& achievementId, int steps) {
        if (auto* b = RaceBridge::current()) b->incrementAchievement(achievementId, steps);
    }
    static void showLeaderboard(const std::string& leaderboardId) {
        if (auto* b = RaceBridge::current()) b->showLeaderboard(leaderboardId);
    }
    static void showLeaderboards() {
        if (auto* b = RaceBridge::current()) b->showLeaderboards();
    }
    static void submitScore(const std::string& leaderboardId, std::int64_t score) {
        if (auto* b = RaceBridge::current()) b->submitScore(leaderboardId, score);
    }
};

}  // namespace lr
