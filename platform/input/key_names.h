#pragma once

#include <optional>
#include <string_view>

#include "platform/input/key.h"

namespace lr {

/// The name a key is shown and stored under ("Left", "Space", "P", "Pad A").
std::string_view keyName(Key key);
/// The key a stored name stands for; nothing for a name no key has.
std::optional<Key> keyNamed(std::string_view name);

}  // namespace lr
