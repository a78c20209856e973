/*
 * Checks owner tokens, turns them into the hex hashes that stand for an owner, and makes up a
 * random hash for an upload without a token. Both kinds of hash are written as lowercase hex by
 * one helper, and a libcrypto failure is thrown rather than returned.
 */
#include "app/levelserver/owner_token.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace lr::levelserver {

namespace {

std::string toHex(const unsigned char* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        hex.push_back(kDigits[bytes[i] >> 4]);
        hex.push_back(kDigits[bytes[i] & 0x0F]);
    }
    return hex;
}

}  // namespace

bool isValidOwnerToken(std::string_view token) {
    if (token.size() < kMinOwnerTokenLength || token.size() > kMaxOwnerTokenLength) return false;
    for (char c : token) {
        // Bytes from 0x80 up fail whichever sign char has: as negative values they are below the
        // space, as positive ones above "~".
        if (c <= ' ' || c > '~') return false;
    }
    return true;
}

std::string hashOwnerToken(std::string_view token) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(token.data(), token.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed in libcrypto");
    return toHex(digest.data(), length);
}

std::string anonymousOwnerHash() {
    // 32 random bytes give 64 hex digits, as many as a SHA-256 hash; the "-" in the prefix means
    // that no hash can equal the result.
    std::array<unsigned char, 32> secret{};
    if (RAND_bytes(secret.data(), static_cast<int>(secret.size())) != 1)
        throw std::runtime_error("no random bytes from libcrypto");
    // The prefix keeps these apart from real hashes when an operator reads the table.
    return "anon-" + toHex(secret.data(), secret.size());
}

}  // namespace lr::levelserver
