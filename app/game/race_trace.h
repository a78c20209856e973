#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace lr {

class TarnMultiManager;

/// --race-trace FILE: where each rider of a race stands at every frame, stamped with the
/// machine's monotonic clock, so the traces of several games on one machine can be laid side
/// by side. A game's own rider is where it really is; a remote rider is where this game draws
/// it. Lines, one fact each, fields split by spaces:
///
///     SECONDS own ID X Y Z        the local rider
///     SECONDS drawn ID X Y Z      a remote rider as drawn
///     SECONDS correction - D      a position sync moved a remote rider's body D units
///
/// Only the frames of a race (Playing or Finished) are written; the podium is not a race.
class RaceTrace {
public:
    /// Throws std::invalid_argument when the file cannot be written.
    explicit RaceTrace(const std::filesystem::path& file);

    /// After each frame.
    void frame(const TarnMultiManager* manager);

private:
    void noteCorrections(const TarnMultiManager& manager, double seconds);

    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> out_;
    int syncsSeen_ = 0;
    float correctionSeen_ = 0;
};

}  // namespace lr
