#pragma once

#include <string>
#include <string_view>

namespace lr {

class KeyValueStore;

/// The secret that makes this phone the owner of the levels it publishes: the level server
/// lets only the same token upload over a name again. 128 random bits from the operating
/// system's source, as 32 hex digits, made on first use and kept in the store.
///
/// It is a password in all but name: it goes only into upload and registration requests,
/// never into a log line, a summary or anything drawn.
namespace owner_token {

/// The store key that holds it; anything that lists the store's keys leaves this one out.
inline constexpr std::string_view kKey = "levelowner";

/// The stored token, made (and stored) first when there is none or the stored text is not
/// one: a damaged value would only be refused by the server.
std::string get(KeyValueStore& store);

/// Whether `text` has the token's form: 32 lower-case hex digits.
bool isWellFormed(std::string_view text);

}  // namespace owner_token
}  // namespace lr
