#pragma once

// Counts every block taken from the C heap, whoever asks: our code, the standard library,
// Bullet, ImGui, SQLite. The program's own malloc, calloc, realloc and the aligned forms
// stand in for glibc's (the dynamic linker binds every library to the program's first) and
// hand the work to glibc's own entry points. Include it in exactly one source file of a
// program. Under the sanitizers, which replace the heap themselves, nothing is counted.

#include <atomic>
#include <cerrno>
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

extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size) noexcept {
    lr::bench::mallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    lr::bench::mallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

// A realloc that grows a block is a new block as far as a steady frame is concerned.
void* realloc(void* p, std::size_t size) noexcept {
    lr::bench::mallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    lr::bench::mallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    lr::bench::mallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    lr::bench::mallocCalls.fetch_add(1, std::memory_order_relaxed);
    void* p = __libc_memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}

void free(void* p) noexcept {
    __libc_free(p);
}

}  // extern "C"

#endif
