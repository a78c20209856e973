#pragma once

#include <string>
#include <string_view>

namespace lr {

class KeyValueStore;
class Log;

/// Reads of the menus' stored values that say so in the log when what is stored cannot be
/// what the game wrote (a text where a count belongs, flags that are not ten "0"/"1"). They
/// change nothing that is kept: a bad value reads as the first-run one, or as far as it goes.
namespace stored_progress {

/// The count under `key`; 0, with a log line, when the key holds a text.
int count(const KeyValueStore& store, std::string_view key, Log& log);
/// The ownership flags under `key`; logged when they are not ten "0"/"1" characters (a short
/// text owns only what it spells out).
std::string ownedFlags(const KeyValueStore& store, std::string_view key, Log& log);

}  // namespace stored_progress
}  // namespace lr
