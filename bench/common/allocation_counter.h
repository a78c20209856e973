#pragma once

// Counts every heap allocation made through operator new, for benchmarks that report the
// allocations a frame or a step makes and for tests that check a steady frame makes none.
// Include it in exactly one source file of a program: it replaces the program's operator new
// and delete.

#include <atomic>
#include <cstdlib>
#include <new>

namespace lr::bench {

inline std::atomic<long> allocations{0};

}  // namespace lr::bench

// GCC 12 sees malloc in the replaced new and free in the replaced delete as a mismatch once
// both are inlined; they are this program's pair, so the warning is wrong here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    lr::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
