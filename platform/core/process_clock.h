#pragma once

namespace lr {

/// Milliseconds of real time since the kernel started this process, so a start-up figure
/// includes what runs before main: loading the shared libraries and static initialisation.
/// The kernel keeps the start in clock ticks (10 ms on Linux), rounded down, so the figure
/// is at most one tick too long, never too short. Where the kernel does not say (no /proc),
/// it counts from the first call. Any thread.
double msSinceProcessStart();

}  // namespace lr
