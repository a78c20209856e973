#pragma once

#include "platform/core/component.h"

namespace lr {

/// Keeps the progress store's writes in memory while the rider rides, so no frame of a run
/// waits on the disk for a mission's reward or a key picked up; they reach the file the moment
/// the ride stops: the crash that ends the run, a pause, the window losing focus, leaving the
/// scene. A killed process loses at most what the ride in progress earned.
class RideStoreHold : public Component {
public:
    void update() override;
    void onApplicationPause(bool paused) override;
    void onDisable() override;

private:
    void holdWhile(bool riding);
    bool paused_ = false;
};

}  // namespace lr
