#pragma once

namespace lr {

/// The state of a match; a single run uses it too (the rider sets Playing when it starts).
enum class GameState {
    SettingUp = 0,
    Playing = 1,
    Finished = 2,
    SetupFailed = 3,
    Aborted = 4,
    InRankingPage = 5
};

}  // namespace lr
