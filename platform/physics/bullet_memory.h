#pragma once

// Internal to platform/physics: where Bullet's memory comes from.
#include <cstdint>

namespace lr {

/// Bullet takes and frees small blocks all through a run: tree nodes as objects move between
/// its static and moving sets, proxies and pairs as track pieces wake and sleep. Installed,
/// those blocks come from free lists kept here and go back to them, so a world in steady play
/// takes nothing new from the heap. It installs itself before the program's first Bullet
/// object; calling it again changes nothing.
void installBulletMemory();

/// How many blocks Bullet has taken from the heap so far (the free lists had none to give).
std::uint64_t bulletHeapAllocations();

}  // namespace lr
