#pragma once

#include <string>
#include <string_view>

namespace lr::raceserver {

/// A display name players are shown and invited by: 1 to 16 ASCII letters, digits and
/// blanks, not blanks only. Anything else (control bytes, other scripts, markup) is refused
/// so a name cannot dress up as another or break a screen that shows it.
bool isValidDisplayName(std::string_view name);

/// An achievement or leaderboard identifier: 1 to 64 letters, digits and "_".
bool isValidServiceId(std::string_view id);

/// `text` fit for a log line or a notice: bytes outside printable ASCII become "\xNN", so a
/// client's text can neither forge a line nor break a terminal. Cut at 64 bytes.
std::string printable(std::string_view text);

}  // namespace lr::raceserver
