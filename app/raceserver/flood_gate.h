#pragma once

#include <cstdint>
#include <vector>

namespace lr::raceserver {

/// Counts one peer's frames: more than `perSecond` of them within any one second is a
/// flood. It keeps the arrival times of the last `perSecond` frames, so the test is exact
/// and costs the same however fast the peer sends.
class FloodGate {
public:
    /// `perSecond` at least 1.
    explicit FloodGate(int perSecond);
    /// Records a frame that arrived at `nowMillis` (a steady clock); false when it is one
    /// too many.
    bool admit(std::uint64_t nowMillis);

private:
    std::vector<std::uint64_t> arrivals_;  ///< a ring of the last perSecond arrival times
    std::size_t next_ = 0;
    std::size_t seen_ = 0;
};

}  // namespace lr::raceserver
