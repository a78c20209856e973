/*
 * Builds the rows of the level pages by joining two sources: what the key-value store keeps under
 * a level's name, alone or with a suffix, and what the fetched server lists say of the same name.
 * Server names lose their ".xml" ending before they are compared or shown, so both sources meet on
 * the bare name. The last step turns a finished row into its line of text.
 */
#include "levels/level_row.h"

#include "levels/level_name_list.h"
#include "levels/level_parser.h"
#include "levels/tarn_json_list_parser.h"
#include "platform/store/key_value_store.h"

namespace lr::level_rows {

namespace {

// Empty parts are dropped, so a leading or doubled separator makes no nameless row: "_a__b" gives
// "a" and "b".
std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> names;
    std::string part;
    for (char c : list) {
        if (c == '_') {
            if (!part.empty()) names.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) names.push_back(part);
    return names;
}

// The size test leaves a name that is nothing but ".xml" as it is, so the cut cannot empty it.
std::string bareName(std::string name) {
    if (name.size() > 4 && name.ends_with(".xml")) name.resize(name.size() - 4);
    return name;
}

/// What the server lists say of `name`, when they list it.
const UserLevel* listed(const std::string& name) {
    // AllUserLevelsList is searched first, so its figures win for a level in both lists. The
    // result points into the list itself and is good only until that list changes.
    for (const auto* list :
         {&TarnJsonListParser::AllUserLevelsList, &TarnJsonListParser::TopUserLevelsList}) {
        for (const UserLevel& level : *list) {
            if (bareName(level.levelname) == name) return &level;
        }
    }
    return nullptr;
}

// A creator already known from the phone wins over the server's; plays and stars come from the
// server alone and keep their defaults for an unlisted level.
void addListed(LevelRow& row) {
    if (const UserLevel* level = listed(row.name)) {
        if (row.creator.empty()) row.creator = level->uname;
        row.plays = level->played;
        row.stars = level->stars;
    }
}

bool hasText(KeyValueStore& store, const std::string& name) {
    return !store.getText(name).empty();
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    // Some character is not blank here, so the second search cannot fail: for " 12\n" the first is
    // at 1, the last at 2, and the length is 2.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::vector<LevelRow> created(KeyValueStore& store) {
    std::vector<LevelRow> rows;
    const std::string list = store.getText(LevelParser::kCreatedKey);
    if (list.size() <= 2) return rows;  // a text of two characters or fewer holds no level
    for (const std::string& name : split(list)) {
        LevelRow row;
        row.name = name;
        row.creator = store.getText(name + "uname");
        row.published = store.getText(name + "ispublished") == "true";
        row.stored = hasText(store, name);
        // A level that was not published is not looked up, since a listed one of the same name
        // would lend it figures that are not its own.
        if (row.published) addListed(row);
        rows.push_back(row);
    }
    return rows;
}

std::vector<LevelRow> downloaded(KeyValueStore& store) {
    std::vector<LevelRow> rows;
    for (const std::string& name : split(store.getText(LevelParser::kOpenedKey))) {
        LevelRow row;
        row.name = name;
        row.creator = store.getText(name + "uname");
        row.stored = hasText(store, name);
        addListed(row);
        rows.push_back(row);
    }
    return rows;
}

std::vector<LevelRow> fromServer(const std::vector<UserLevel>& list, KeyValueStore& store) {
    std::vector<LevelRow> rows;
    rows.reserve(list.size());
    for (const UserLevel& level : list) {
        if (!LevelParser::isServerLevelName(level.levelname)) continue;
        LevelRow row;
        row.name = bareName(level.levelname);
        row.creator = level.uname;
        row.plays = level.played;
        row.stars = level.stars;
        row.stored = hasText(store, row.name);
        rows.push_back(row);
    }
    return rows;
}

std::vector<LevelRow> daily(KeyValueStore& store) {
    // Kept as the server sent it; a line break after the name is not part of the name.
    const std::string name = bareName(trimmed(TarnJsonListParser::dailyChallengelevelName));
    // This turns away an empty name and also any text that is no level name, such as one with
    // spaces inside.
    if (!LevelParser::isServerLevelName(name)) return {};
    LevelRow row;
    row.name = name;
    row.stored = hasText(store, name);
    addListed(row);
    return {row};
}

std::string describe(const LevelRow& row) {
    std::string text;
    auto add = [&text](const std::string& part) {
        if (!text.empty()) text += "   ";
        text += part;
    };
    if (!row.creator.empty()) add("by " + row.creator);
    if (!row.plays.empty()) add(row.plays + (row.plays == "1" ? " play" : " plays"));
    // The rating hangs on the play count: with no count there are no server figures, and "unrated"
    // would claim something unknown. Creator "pilot7", plays "12" and 4 stars give "by pilot7   12
    // plays   4/5 stars".
    if (!row.plays.empty()) add(row.stars > 0 ? std::to_string(row.stars) + "/5 stars" : "unrated");
    return text;
}

}  // namespace lr::level_rows
