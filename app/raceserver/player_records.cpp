/*
 * Keeps progress and best scores in nested ordered maps in memory and renders them as JSON.
 * Writers create missing entries on first use, while readers look up with find, so asking about an
 * unknown name or leaderboard adds nothing and gives an empty list. Nothing here locks, so calls
 * must not overlap between threads.
 */
#include "app/raceserver/player_records.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

namespace lr::raceserver {

void PlayerRecords::unlock(const std::string& name, const std::string& achievement) {
    achievements_[name][achievement].unlocked = true;
}

void PlayerRecords::increment(const std::string& name, const std::string& achievement,
                              std::int64_t steps) {
    // A negative count adds 0, yet still creates the entry if it was missing.
    achievements_[name][achievement].steps += std::max<std::int64_t>(steps, 0);
}

void PlayerRecords::submitScore(const std::string& name, const std::string& leaderboard,
                                std::int64_t score) {
    auto& board = boards_[leaderboard];
    // emplace leaves an existing score alone: after 50, a 30 keeps 50 and a 70 replaces it. A
    // first score is stored even when negative.
    auto [it, added] = board.emplace(name, score);
    if (!added) it->second = std::max(it->second, score);
}

std::string PlayerRecords::achievementsJson(const std::string& name) const {
    nlohmann::json list = nlohmann::json::array();
    if (auto it = achievements_.find(name); it != achievements_.end()) {
        for (const auto& [id, p] : it->second)
            list.push_back({{"id", id}, {"unlocked", p.unlocked}, {"steps", p.steps}});
    }
    return nlohmann::json{{"achievements", list}}.dump();
}

std::string PlayerRecords::leaderboardJson(const std::string& leaderboard, std::size_t top) const {
    std::vector<std::pair<std::string, std::int64_t>> rows;
    if (auto it = boards_.find(leaderboard); it != boards_.end())
        rows.assign(it->second.begin(), it->second.end());
    // Rows leave the map in name order, and the stable sort keeps that order among equal scores.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    // Only ever shrinks; an unguarded resize would pad a short board with empty rows.
    if (rows.size() > top) rows.resize(top);
    nlohmann::json scores = nlohmann::json::array();
    for (const auto& [name, score] : rows) scores.push_back({{"name", name}, {"score", score}});
    return nlohmann::json{{"leaderboard", leaderboard}, {"scores", scores}}.dump();
}

}  // namespace lr::raceserver
