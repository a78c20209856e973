#include "progress/settings.h"

#include "platform/core/engine.h"
#include "platform/physics/ray.h"
#include "presentation/camera_tap.h"

namespace lr {

void settings::update() {
    // "Mg" is tappable too, and does nothing.
    if (CameraTap::pressedName(engine(), kUnlimited) == "Home") engine().loadScene("Menu");
}

}  // namespace lr
