#include "levels/owner_token.h"

#include <random>

#include "platform/store/key_value_store.h"

namespace lr::owner_token {

namespace {

constexpr std::size_t kHexDigits = 32;

// Not the game's seeded generator: a run replayed with --seed must not replay somebody's
// ownership of their levels.
std::string makeToken() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device entropy;
    std::string token;
    token.reserve(kHexDigits);
    for (std::size_t word = 0; word < kHexDigits / 8; ++word) {
        std::uint32_t bits = entropy();
        for (int i = 0; i < 8; ++i, bits >>= 4) token += kHex[bits & 0xF];
    }
    return token;
}

}  // namespace

bool isWellFormed(std::string_view text) {
    if (text.size() != kHexDigits) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string get(KeyValueStore& store) {
    std::string token = store.getText(kKey);
    if (isWellFormed(token)) return token;
    token = makeToken();
    store.setText(kKey, token);
    return token;
}

}  // namespace lr::owner_token
