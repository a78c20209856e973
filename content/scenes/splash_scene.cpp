/*
 * Registers the opening scene as a stored builder that makes sure of the service objects before it
 * creates the timer, the title and the music.
 */
#include "content/scenes/splash_scene.h"

#include "content/menu/splash_music.h"
#include "content/menu/splash_title.h"
#include "content/services/service_objects.h"
#include "platform/core/engine.h"
#include "presentation/ca_timer.h"

namespace lr {

void registerSplashScene(SceneRegistry& scenes, const ContentConfig& config) {
    // Captured by value: the builder is kept after this call returns.
    scenes.add({kSplashSceneName, 0, [config](Engine& engine) {
                    ensureServiceObjects(engine, config);
                    GameObject& splash = engine.createObject("Splash");
                    splash.addComponent<CaTimer>();
                    buildSplashTitle(engine);
                    engine.createObject("SplashMusic").addComponent<SplashMusic>();
                }});
}

}  // namespace lr
