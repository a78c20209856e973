#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lr::levelserver {

/// Level names are 1 to 64 letters, digits, "-" or "_". They are compared without regard to
/// case: the game registers a level under its name in lower case, so "Ab12" and "ab12" must be
/// one level. The canonical form (lower case) is what is stored and listed.
inline constexpr std::size_t kMaxLevelNameLength = 64;

/// A player's name as registered with a level: 0 to 32 of the same characters or blanks.
/// Empty is allowed because the game sends an empty name when the player never typed one.
inline constexpr std::size_t kMaxUserNameLength = 32;

bool isValidLevelName(std::string_view name);
bool isValidUserName(std::string_view name);

/// The canonical (lower-case) name, or nothing when the name is not valid.
std::optional<std::string> canonicalLevelName(std::string_view name);

/// The level name in a file name of the form "<name>.xml" (the upload's file field and the
/// fetch path), canonical; nothing when the file name is anything else.
std::optional<std::string> levelNameFromFileName(std::string_view fileName);

}  // namespace lr::levelserver
