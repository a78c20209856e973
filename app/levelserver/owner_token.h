#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lr::levelserver {

/// The owner token is a random secret a phone keeps and sends with every upload. The server
/// keeps only its SHA-256 (hex), so neither the database nor the log ever holds the secret.
inline constexpr std::size_t kMinOwnerTokenLength = 16;
inline constexpr std::size_t kMaxOwnerTokenLength = 256;

/// Whether a client-sent token is acceptable: 16 to 256 printable ASCII characters, no space.
bool isValidOwnerToken(std::string_view token);

/// Hex SHA-256 of the token.
std::string hashOwnerToken(std::string_view token);

/// An owner hash nobody can present again: the upload of a client that sends no token gets
/// one, so that client counts as a new owner and the name is closed to every later upload.
std::string anonymousOwnerHash();

}  // namespace lr::levelserver
