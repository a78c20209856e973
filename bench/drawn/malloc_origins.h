#pragma once

// Counts the C heap blocks a drawn program takes and tells who asked for each: the GL driver
// (Mesa, llvmpipe, LLVM and the GL loaders, whose heap is theirs to manage) or the program's
// own code and the libraries it calls directly (engine, ImGui, Bullet, SQLite, SDL, the
// standard library). The program's malloc, calloc, realloc and the aligned forms stand in for
// glibc's, as in bench/common/malloc_counter.h; while counting is on, each call walks its
// return addresses and looks them up in a table of the loaded objects made when counting
// began, so the hook itself takes nothing from the heap and never recurses. The program's own
// stacks are kept (up to a bound) and put into words after the run. Link malloc_origins.cpp
// into exactly one program; under the sanitizers nothing is counted.

#include <cstddef>
#include <cstdio>

namespace lr::bench {

/// Whether this build counts at all (false under the sanitizers, which own the heap).
constexpr bool kCountsMallocOrigins =
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    false;
#else
    true;
#endif

struct MallocOriginCounts {
    long total = 0;
    long driver = 0;  ///< a return address lies in the GL driver or its loaders
    long ours = 0;    ///< every other block: the program and the libraries it calls itself
};

/// Loads what walking a stack needs (the unwinder) while nothing is counted yet. Call it first
/// thing in main().
void prepareMallocOrigins();

/// Starts counting: reads the loaded objects once, then attributes every block from here on.
void startMallocOrigins();
/// Stops counting; the figures stay as they are.
void stopMallocOrigins();

MallocOriginCounts mallocOriginCounts();

/// Prints the program's own blocks grouped by call stack, the most frequent first, each with
/// its frames put into function, file and line by addr2line.
void printOwnMallocCallers(std::FILE* out, int groups, int framesShown);

}  // namespace lr::bench
