#include "progress/loading.h"

#include "platform/core/engine.h"

namespace lr {

void Loading::update() {
    if (loading_) return;
    if (levelName.empty()) {
        // A level read before any other relay target was chosen lands here: the menu is the
        // one place the player can always go on from.
        log().write(std::string("Loading: no scene to go on to; going to \"") + kFallbackScene +
                    "\"");
        levelName = kFallbackScene;
    }
    progress_ = engine().loadingProgress(levelName);
    if (progress_ == 1.0f) {
        loading_ = true;
        engine().loadScene(levelName);
    }
}

}  // namespace lr
