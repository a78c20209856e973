#pragma once

// Counts every block taken from the C heap, whoever asks: our code, the standard library,
// Bullet, ImGui, SQLite, through the program's own heap entry points
// (bench/common/libc_heap_hooks.h). Include it in exactly one source file of a program. Under the
// sanitizers, which replace the heap themselves, nothing is counted.

#include <atomic>
#include <cstddef>

namespace lr::bench {

inline std::atomic<long> mallocCalls{0};

/// Whether this build counts at all (false under the sanitizers).
constexpr bool kCountsMalloc =
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    false;
#else
    true;
#endif

}  // namespace lr::bench

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

namespace lr::bench {
inline void onHeapBlock() noexcept {
    mallocCalls.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace lr::bench

#include "bench/common/libc_heap_hooks.h"

#endif
