/*
 * Reads menu values from the store and logs those of the wrong shape, leaving the store as it is.
 * Both functions return a value in either case instead of failing.
 */
#include "progress/stored_progress.h"

#include <variant>

#include "platform/core/log.h"
#include "platform/store/key_value_store.h"

namespace lr::stored_progress {

namespace {

constexpr std::size_t kItems = 10;

}  // namespace

int count(const KeyValueStore& store, std::string_view key, Log& log) {
    const auto found = store.values().find(key);
    // The type is checked before getInt, so a text is reported and not passed off as a count.
    if (found != store.values().end() && std::holds_alternative<std::string>(found->second)) {
        log.write("stored \"" + std::string(key) + "\" holds the text \"" +
                  std::get<std::string>(found->second) + "\" where a count belongs; reading 0");
        return 0;
    }
    return store.getInt(key, 0);
}

std::string ownedFlags(const KeyValueStore& store, std::string_view key, Log& log) {
    const std::string flags = store.getText(key);
    const bool wellFormed =
        flags.size() == kItems && flags.find_first_not_of("01") == std::string::npos;
    // A key that was never stored is no fault and is not logged.
    if (!wellFormed && store.hasKey(key)) {
        log.write("stored \"" + std::string(key) + "\" is \"" + flags +
                  "\", not ten \"0\"/\"1\" flags; only the items marked \"1\" count as owned");
    }
    return flags;
}

}  // namespace lr::stored_progress
