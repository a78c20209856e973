#pragma once

#include <string>
#include <vector>

namespace lr {

class KeyValueStore;
struct UserLevel;

/// One row of the level pages: what it shows and where its level is.
struct LevelRow {
    std::string name;        ///< the level's name (a code for levels made on a phone)
    std::string creator;     ///< who made it; empty when unknown
    std::string plays;       ///< the server's play count; empty for a level not on the server
    int stars = 0;           ///< 1 to 5, 0 while unrated or unknown
    bool stored = false;     ///< its text is on this phone, so it plays without the server
    bool published = false;  ///< registered on the server (levels made here)
};

/// The rows of each page, read afresh from the store and the server lists.
namespace level_rows {

/// "createulevels": the levels made on this phone, with their stored keys.
std::vector<LevelRow> created(KeyValueStore& store);
/// "ulevelss": the levels opened for play here, with what the server lists say of them.
std::vector<LevelRow> downloaded(KeyValueStore& store);
/// A server list, skipping entries whose name the server could not serve back.
std::vector<LevelRow> fromServer(const std::vector<UserLevel>& list, KeyValueStore& store);
/// The day's challenge, with what the server lists say of it; none while it is unknown.
std::vector<LevelRow> daily(KeyValueStore& store);

/// "by NAME · N plays · 4/5 stars", leaving out what is unknown.
std::string describe(const LevelRow& row);

}  // namespace level_rows
}  // namespace lr
