#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lr::levelserver {

/// The largest level text the server keeps, in bytes. A level of a few hundred pieces is
/// around 30 KiB, so this leaves room without letting one upload fill the disk.
inline constexpr std::size_t kMaxLevelTextBytes = 256 * 1024;

/// Checks that an uploaded text is a level as the game writes and reads it: valid UTF-8, one
/// root element "levels" whose only attribute "skyno" starts with two decimal integers joined
/// by "_", and whose only children are empty "el" elements carrying exactly the attributes
/// "name" (a piece name: letters, digits, "-", "_"), "xx", "yy" and "rotz" and optionally
/// "zz" (finite decimal numbers). Nothing but an XML declaration may stand outside the root:
/// no text, comment, processing instruction or DOCTYPE. The size cap is not checked here (the
/// caller answers it with its own status).
///
/// Returns nothing for a good level, otherwise a one-line reason meant for the uploader.
std::optional<std::string> checkLevelText(std::string_view text);

}  // namespace lr::levelserver
