#include "platform/physics/bullet_memory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <type_traits>

namespace lr {
namespace {

// Blocks up to this size are kept by size class, 16 bytes apart; larger ones (big arrays,
// rarely remade) go straight to the heap.
constexpr std::size_t kClassStep = 16;
constexpr std::size_t kLargestKept = 2048;
constexpr std::size_t kClasses = kLargestKept / kClassStep;
constexpr std::uint64_t kOurs = 0x4c52'4255'4c4c'4554;  // tells our blocks from others

// Sits in front of every block handed out, keeping its size class; 16 bytes, so the block
// keeps malloc's alignment.
struct alignas(16) Header {
    std::uint64_t magic;
    std::uint64_t sizeClass;  ///< kClasses for a block too large to keep
};

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::mutex lock;
    std::array<FreeBlock*, kClasses> free{};
    std::atomic<std::uint64_t> heapAllocations{0};
};

// Set up before any code runs and with nothing to tear down, so a Bullet block freed during
// exit still finds it.
constinit Pool gPool;
static_assert(std::is_trivially_destructible_v<Pool>);

Pool& pool() {
    return gPool;
}

void* fromHeap(std::size_t bytes) {
    pool().heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(bytes);
}

void* take(std::size_t size) {
    const std::size_t sizeClass = size == 0 ? 0 : (size - 1) / kClassStep;
    void* raw = nullptr;
    if (sizeClass < kClasses) {
        Pool& p = pool();
        {
            const std::lock_guard<std::mutex> hold(p.lock);
            if (FreeBlock* block = p.free[sizeClass]) {
                p.free[sizeClass] = block->next;
                raw = block;
            }
        }
        if (!raw) raw = fromHeap(sizeof(Header) + (sizeClass + 1) * kClassStep);
    } else {
        raw = fromHeap(sizeof(Header) + size);
    }
    if (!raw) return nullptr;
    auto* header = static_cast<Header*>(raw);
    header->magic = kOurs;
    header->sizeClass = sizeClass < kClasses ? sizeClass : kClasses;
    return header + 1;
}

void give(void* memory) {
    if (!memory) return;
    Header* header = static_cast<Header*>(memory) - 1;
    if (header->magic != kOurs) {
        std::free(memory);  // taken before we were installed
        return;
    }
    header->magic = 0;
    if (header->sizeClass >= kClasses) {
        std::free(header);
        return;
    }
    Pool& p = pool();
    auto* block = reinterpret_cast<FreeBlock*>(header);
    const std::lock_guard<std::mutex> hold(p.lock);
    block->next = p.free[header->sizeClass];
    p.free[header->sizeClass] = block;
}

}  // namespace

void installBulletMemory() {
    static const bool installed = [] {
        btAlignedAllocSetCustom(take, give);
        return true;
    }();
    (void)installed;
}

std::uint64_t bulletHeapAllocations() {
    return pool().heapAllocations.load(std::memory_order_relaxed);
}

// Before main, so no Bullet block predates it.
const bool kInstalledAtStart = (installBulletMemory(), true);

}  // namespace lr
