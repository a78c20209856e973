#include "bench/drawn/malloc_origins.h"

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

#include <execinfo.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Objects whose blocks are the driver's: Mesa's GL and its gallium/llvmpipe back end, LLVM (the
// shader compiler), the GL dispatch and loaders (libglvnd, epoxy) and the X extensions only
// GLX uses. A block counts as the driver's when any return address on its stack lies in one.
constexpr const char* kDriverNames[] = {
    "libGL.so",   "libGLX",  "libGLdispatch", "libglapi",  "libEGL",         "libgallium",
    "libLLVM",    "_dri.so", "libepoxy",      "libdrm",    "libxcb-glx",     "libxshmfence",
    "libxcb-dri", "libgbm",  "libOpenGL",     "libvulkan", "libxcb-present", "libxcb-sync"};

// The runtime between a caller and the heap (operator new, strdup, the unwinder): a block's
// own object is the first one past these.
constexpr const char* kRuntimeNames[] = {"libc.so", "libstdc++", "libgcc_s", "ld-linux", "libm.so"};

constexpr int kMaxObjects = 512;
constexpr int kMaxRanges = 2048;
constexpr int kDepth = 48;
// Return addresses belonging to the hook itself: the recorder and the malloc it serves.
constexpr int kHookFrames = 2;
constexpr int kKeptStacks = 20000;
constexpr int kKeptDepth = 24;

struct LoadedObject {
    char path[512];
    std::uintptr_t bias;
    bool driver;
    bool runtime;
    std::atomic<long> firstCallerOf{0};  // blocks whose first caller past the runtime is here
};

struct CodeRange {
    std::uintptr_t begin, end;
    int object;
};

std::array<LoadedObject, kMaxObjects> objects;
int objectCount = 0;
std::array<CodeRange, kMaxRanges> ranges;
int rangeCount = 0;

std::atomic<bool> counting{false};
std::atomic<long> totalBlocks{0}, driverBlocks{0};
std::atomic<long> keptStacks{0};
std::array<std::array<void*, kKeptDepth>, kKeptStacks> ownStacks;
std::array<int, kKeptStacks> ownDepths;

thread_local bool insideHook = false;

bool nameHasAny(const char* path, auto& names) {
    for (const char* n : names)
        if (std::strstr(path, n)) return true;
    return false;
}

int addObject(dl_phdr_info* info, std::size_t, void*) {
    if (objectCount == kMaxObjects) return 1;
    LoadedObject& o = objects[static_cast<std::size_t>(objectCount)];
    const char* name = info->dlpi_name;
    if (!name || !*name) {
        const ssize_t n = readlink("/proc/self/exe", o.path, sizeof o.path - 1);
        o.path[std::max<ssize_t>(n, 0)] = '\0';
    } else {
        std::snprintf(o.path, sizeof o.path, "%s", name);
    }
    o.bias = info->dlpi_addr;
    o.driver = nameHasAny(o.path, kDriverNames);
    o.runtime = nameHasAny(o.path, kRuntimeNames);
    for (int i = 0; i < info->dlpi_phnum && rangeCount < kMaxRanges; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_LOAD || !(ph.p_flags & PF_X)) continue;
        const std::uintptr_t begin = info->dlpi_addr + ph.p_vaddr;
        ranges[static_cast<std::size_t>(rangeCount++)] = {begin, begin + ph.p_memsz, objectCount};
    }
    ++objectCount;
    return 0;
}

// The object holding a return address, or -1 (code made at run time, such as llvmpipe's).
int objectAt(void* address) {
    const auto a = reinterpret_cast<std::uintptr_t>(address);
    const CodeRange* begin = ranges.data();
    const CodeRange* end = begin + rangeCount;
    const CodeRange* r = std::upper_bound(
        begin, end, a, [](std::uintptr_t v, const CodeRange& c) { return v < c.begin; });
    if (r == begin) return -1;
    --r;
    return a < r->end ? r->object : -1;
}

[[gnu::noinline]] void noteBlock() {
    totalBlocks.fetch_add(1, std::memory_order_relaxed);
    // A block the walk itself takes (the unwinder's first look at a thread) is counted above
    // and not walked again.
    if (insideHook) return;
    insideHook = true;
    void* frames[kDepth];
    const int depth = backtrace(frames, kDepth);
    bool driver = false;
    int firstCaller = -1;
    for (int i = kHookFrames; i < depth; ++i) {
        const int o = objectAt(frames[i]);
        if (o < 0) continue;
        const LoadedObject& object = objects[static_cast<std::size_t>(o)];
        if (object.driver) driver = true;
        if (firstCaller < 0 && !object.runtime) firstCaller = o;
    }
    if (firstCaller >= 0)
        objects[static_cast<std::size_t>(firstCaller)].firstCallerOf.fetch_add(
            1, std::memory_order_relaxed);
    if (driver) {
        driverBlocks.fetch_add(1, std::memory_order_relaxed);
    } else {
        const long slot = keptStacks.fetch_add(1, std::memory_order_relaxed);
        if (slot < kKeptStacks) {
            const int kept = std::clamp(depth - kHookFrames, 0, kKeptDepth);
            std::copy_n(frames + kHookFrames, kept,
                        ownStacks[static_cast<std::size_t>(slot)].data());
            ownDepths[static_cast<std::size_t>(slot)] = kept;
        }
    }
    insideHook = false;
}

inline void onBlock() {
    if (counting.load(std::memory_order_relaxed)) noteBlock();
}

// Puts return addresses of one object into words with llvm-symbolizer, which prints each
// address's frames (inlined ones included) and a blank line after them.
std::vector<std::string> symbolise(const LoadedObject& object,
                                   const std::vector<std::uintptr_t>& offsets) {
    std::string command = "llvm-symbolizer --pretty-print --obj='" + std::string(object.path) + "'";
    char hex[32];
    for (std::uintptr_t off : offsets) {
        std::snprintf(hex, sizeof hex, " 0x%zx", static_cast<std::size_t>(off));
        command += hex;
    }
    command += " 2>/dev/null";
    std::vector<std::string> words;
    FILE* in = popen(command.c_str(), "r");
    if (!in) return words;
    // Of an address's frames, the innermost outside the standard library's templates says
    // most; the whole chain of vector and hash-table internals says little.
    std::string chosen;
    char line[2048];
    while (std::fgets(line, sizeof line, in)) {
        std::string l(line);
        while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
        if (l.empty()) {
            words.push_back(chosen);
            chosen.clear();
            continue;
        }
        if (l.starts_with(" (inlined by) ")) l.erase(0, 14);
        const bool library = l.starts_with("std::") || l.starts_with("__gnu");
        if (chosen.empty() || (chosen.starts_with("std::") && !library)) chosen = l;
    }
    pclose(in);
    return words;
}

}  // namespace

namespace lr::bench {

void prepareMallocOrigins() {
    // glibc loads the unwinder on the first walk; that takes from the heap, so it happens here.
    void* frames[4];
    backtrace(frames, 4);
}

void startMallocOrigins() {
    objectCount = 0;
    rangeCount = 0;
    dl_iterate_phdr(addObject, nullptr);
    std::sort(ranges.data(), ranges.data() + rangeCount,
              [](const CodeRange& a, const CodeRange& b) { return a.begin < b.begin; });
    counting.store(true);
}

void stopMallocOrigins() {
    counting.store(false);
}

MallocOriginCounts mallocOriginCounts() {
    MallocOriginCounts c;
    c.total = totalBlocks.load();
    c.driver = driverBlocks.load();
    c.ours = c.total - c.driver;
    return c;
}

void printOwnMallocCallers(std::FILE* out, int groups, int framesShown) {
    std::fprintf(out, "first caller past the runtime, by object:\n");
    for (int i = 0; i < objectCount; ++i) {
        const LoadedObject& o = objects[static_cast<std::size_t>(i)];
        if (const long n = o.firstCallerOf.load())
            std::fprintf(out, "  %9ld  %s%s\n", n, o.path, o.driver ? "  (driver)" : "");
    }
    const int kept = static_cast<int>(std::min<long>(keptStacks.load(), kKeptStacks));
    if (keptStacks.load() > kKeptStacks)
        std::fprintf(out, "(the first %d of %ld own stacks kept)\n", kKeptStacks,
                     keptStacks.load());
    using Stack = std::vector<void*>;
    std::map<Stack, long> byStack;
    for (int s = 0; s < kept; ++s) {
        const auto& f = ownStacks[static_cast<std::size_t>(s)];
        const int depth = std::min(ownDepths[static_cast<std::size_t>(s)], framesShown);
        ++byStack[Stack(f.begin(), f.begin() + depth)];
    }
    std::vector<std::pair<long, Stack>> ranked;
    for (auto& [stack, n] : byStack) ranked.emplace_back(n, stack);
    std::sort(ranked.begin(), ranked.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    if (ranked.size() > static_cast<std::size_t>(groups)) ranked.resize(groups);

    // Every address shown, symbolised one object at a time.
    std::map<void*, std::string> words;
    std::map<int, std::vector<void*>> perObject;
    for (const auto& [n, stack] : ranked)
        for (void* a : stack) perObject[objectAt(a)].push_back(a);
    for (auto& [o, addresses] : perObject) {
        if (o < 0) continue;
        const LoadedObject& object = objects[static_cast<std::size_t>(o)];
        std::vector<std::uintptr_t> offsets;
        // A return address points past its call; one byte back lies inside it.
        for (void* a : addresses)
            offsets.push_back(reinterpret_cast<std::uintptr_t>(a) - object.bias - 1);
        const std::vector<std::string> names = symbolise(object, offsets);
        for (std::size_t i = 0; i < addresses.size(); ++i) {
            const char* base = std::strrchr(object.path, '/');
            words[addresses[i]] = (i < names.size() ? names[i] : std::string("?")) + "  [" +
                                  (base ? base + 1 : object.path) + "]";
        }
    }
    for (const auto& [n, stack] : ranked) {
        std::fprintf(out, "%ld blocks:\n", n);
        for (void* a : stack) {
            const auto w = words.find(a);
            std::fprintf(out, "    %p %s\n", a, w == words.end() ? "?" : w->second.c_str());
        }
    }
}

}  // namespace lr::bench

namespace lr::bench {
void onHeapBlock() noexcept {
    onBlock();
}
}  // namespace lr::bench

#include "bench/common/libc_heap_hooks.h"

#else

namespace lr::bench {
void prepareMallocOrigins() {}
void startMallocOrigins() {}
void stopMallocOrigins() {}
MallocOriginCounts mallocOriginCounts() {
    return {};
}
void printOwnMallocCallers(std::FILE*, int, int) {}
}  // namespace lr::bench

#endif
