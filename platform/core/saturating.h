#pragma once

#include <limits>

namespace lr {

/// `a + b`, held at the largest or smallest int instead of wrapping: a count that only grows
/// (coins, lives, keys) stays at its top rather than turning negative.
constexpr int saturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace lr
