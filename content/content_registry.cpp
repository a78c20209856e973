#include "content/content_registry.h"

#include "content/scenes/splash_scene.h"
#include "platform/core/engine.h"

namespace lr {

void registerContent(Engine& engine, const ContentConfig& config) {
    registerSplashScene(engine.scenes(), config);
}

}  // namespace lr
