/*
 * Builds the key names for saved values and handles two small text formats kept in them: a row of
 * '0' and '1' flags indexed by position, and a list of names joined by underscores. The functions
 * hold no state and return new values, so a caller must store the result of a change itself.
 */
#include "game/saved_keys.h"

namespace lr {
namespace {

std::string join(std::string_view a, std::string_view b) {
    std::string out;
    out.reserve(a.size() + b.size());
    out.append(a).append(b);
    return out;
}

// The number is written without padding: slot 3 of a mission gives "Mission3Type".
std::string numbered(std::string_view prefix, int n, std::string_view suffix) {
    return join(join(prefix, std::to_string(n)), suffix);
}

}  // namespace

std::string SavedKeys::levelText(std::string_view name) {
    return std::string(name);
}
std::string SavedKeys::skyboxNumber(std::string_view name) {
    return join(name, "skyboxnumber");
}
std::string SavedKeys::lvlDistance(std::string_view name) {
    return join(name, "lvldistance");
}
std::string SavedKeys::isPublished(std::string_view name) {
    return join(name, "ispublished");
}
std::string SavedKeys::uname(std::string_view name) {
    return join(name, "uname");
}
std::string SavedKeys::missionType(int slot) {
    return numbered("Mission", slot, "Type");
}
std::string SavedKeys::levelData(int slot) {
    return numbered("Level", slot, "Data");
}

// A negative index or one past the end reads as not set, so a short or empty text is valid.
bool SavedKeys::flagSet(std::string_view flags, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < flags.size() &&
           flags[static_cast<std::size_t>(index)] == '1';
}

std::string SavedKeys::withFlagSet(std::string_view flags, int index) {
    std::string out(flags);
    if (index < 0) return out;
    const auto at = static_cast<std::size_t>(index);
    // Grows the text only when needed, filling with unset flags: "1" with index 3 becomes "1000",
    // then "1001".
    if (out.size() <= at) out.resize(at + 1, '0');
    out[at] = '1';
    return out;
}

// The name must hold no underscore, since splitNames cuts at each one.
std::string SavedKeys::appendName(std::string_view list, std::string_view name) {
    if (list.empty()) return std::string(name);
    return join(join(list, "_"), name);
}

std::vector<std::string> SavedKeys::splitNames(std::string_view list) {
    std::vector<std::string> names;
    while (!list.empty()) {
        const auto cut = list.find('_');
        const auto piece = list.substr(0, cut);
        // Empty pieces are dropped, so "_a__b" gives "a" and "b".
        if (!piece.empty()) names.emplace_back(piece);
        // Must stop before the next line: npos + 1 wraps to 0, which would remove nothing and
        // repeat the last piece forever.
        if (cut == std::string_view::npos) break;
        list.remove_prefix(cut + 1);
    }
    return names;
}

}  // namespace lr
