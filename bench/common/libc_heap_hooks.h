#pragma once

// The program's own malloc, calloc, realloc and aligned forms, standing in for glibc's (the
// dynamic linker binds every library to the program's first): each tells
// lr::bench::onHeapBlock() that a block is taken and hands the work to glibc's own entry
// points. The including file defines onHeapBlock() before it includes this, in exactly one
// source file of a program, and not under the sanitizers, which replace the heap themselves.

#include <cerrno>
#include <cstddef>

namespace lr::bench {
void onHeapBlock() noexcept;
}  // namespace lr::bench

extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size) noexcept {
    lr::bench::onHeapBlock();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    lr::bench::onHeapBlock();
    return __libc_calloc(count, size);
}

// A realloc that grows a block is a new block as far as a steady frame is concerned.
void* realloc(void* p, std::size_t size) noexcept {
    lr::bench::onHeapBlock();
    return __libc_realloc(p, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    lr::bench::onHeapBlock();
    return __libc_memalign(alignment, size);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    lr::bench::onHeapBlock();
    return __libc_memalign(alignment, size);
}

void* valloc(std::size_t size) noexcept {
    lr::bench::onHeapBlock();
    return __libc_valloc(size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    lr::bench::onHeapBlock();
    void* p = __libc_memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}

void free(void* p) noexcept {
    __libc_free(p);
}

}  // extern "C"
