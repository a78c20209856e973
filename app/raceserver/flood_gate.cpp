#include "app/raceserver/flood_gate.h"

namespace lr::raceserver {

FloodGate::FloodGate(int perSecond)
    : arrivals_(static_cast<std::size_t>(perSecond < 1 ? 1 : perSecond), 0) {}

bool FloodGate::admit(std::uint64_t nowMillis) {
    // The oldest of the kept arrivals: if it is under a second old, this frame makes one
    // more than allowed within that second.
    const bool full = seen_ >= arrivals_.size();
    const bool tooMany = full && nowMillis - arrivals_[next_] < 1000;
    arrivals_[next_] = nowMillis;
    next_ = (next_ + 1) % arrivals_.size();
    ++seen_;
    return !tooMany;
}

}  // namespace lr::raceserver
