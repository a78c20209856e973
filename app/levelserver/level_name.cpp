#include "app/levelserver/level_name.h"

#include <algorithm>

namespace lr::levelserver {

namespace {

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

bool allNameChars(std::string_view text) {
    return std::all_of(text.begin(), text.end(), isNameChar);
}

}  // namespace

bool isValidLevelName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxLevelNameLength && allNameChars(name);
}

bool isValidUserName(std::string_view name) {
    // Players type their names with blanks ("Max Power"); the list hands them out as JSON
    // strings, so a space is as harmless there as a letter.
    return name.size() <= kMaxUserNameLength &&
           std::all_of(name.begin(), name.end(), [](char c) { return isNameChar(c) || c == ' '; });
}

std::optional<std::string> canonicalLevelName(std::string_view name) {
    if (!isValidLevelName(name)) return std::nullopt;
    std::string lower(name);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::optional<std::string> levelNameFromFileName(std::string_view fileName) {
    constexpr std::string_view kSuffix = ".xml";
    if (fileName.size() <= kSuffix.size() || !fileName.ends_with(kSuffix)) return std::nullopt;
    return canonicalLevelName(fileName.substr(0, fileName.size() - kSuffix.size()));
}

}  // namespace lr::levelserver
