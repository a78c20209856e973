#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace lr::raceserver {

/// Achievements and leaderboards, kept per display name for as long as the server runs.
/// Identifiers are checked by the caller (isValidServiceId).
class PlayerRecords {
public:
    /// Unlocking twice changes nothing.
    void unlock(const std::string& name, const std::string& achievement);
    /// Adds `steps` (0 and up) to the achievement's count.
    void increment(const std::string& name, const std::string& achievement, std::int64_t steps);
    /// Keeps the best (highest) score a name has sent to a leaderboard.
    void submitScore(const std::string& name, const std::string& leaderboard, std::int64_t score);

    /// {"achievements": [{"id", "unlocked", "steps"}...]} for one name.
    std::string achievementsJson(const std::string& name) const;
    /// {"leaderboard": id, "scores": [{"name", "score"}...]}: the best `top`, highest first,
    /// ties by name.
    std::string leaderboardJson(const std::string& leaderboard, std::size_t top = 10) const;

private:
    struct Progress {
        bool unlocked = false;
        std::int64_t steps = 0;
    };
    std::map<std::string, std::map<std::string, Progress>> achievements_;  ///< name -> id ->
    std::map<std::string, std::map<std::string, std::int64_t>> boards_;    ///< board -> name ->
};

}  // namespace lr::raceserver
