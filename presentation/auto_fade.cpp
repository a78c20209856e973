/*
 * Runs a scene change as one coroutine: raise the cover's opacity to 1, load the target, lower it
 * to 0. The static calls find or create the component, store the target and start the routine,
 * while `fading` turns away further calls until it ends. The live component is shared through
 * `instance`, which awake() sets and onDestroy() clears.
 */
#include "presentation/auto_fade.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/render/render_system.h"

namespace lr {

AutoFade& AutoFade::Instance(Engine& engine) {
    if (instance) return *instance;
    GameObject& o = engine.createObject("AutoFade");
    return o.addComponent<AutoFade>();
}

void AutoFade::awake() {
    engine().dontDestroyOnLoad(gameObject());
    instance = this;
    fadeMaterial.name = "AutoFade";
    fadeMaterial.lit = false;
    fadeMaterial.blend = BlendMode::AlphaBlend;
    fadeMaterial.depthTest = false;
    fadeMaterial.doubleSided = true;
    fadeMaterial.fog = false;
}

void AutoFade::onDestroy() {
    // Only the registered component may clear the pointer; destroying another one must leave it
    // alone.
    if (instance == this) instance = nullptr;
}

bool AutoFade::IsFading() {
    return instance && instance->fading;
}

void AutoFade::LoadLevelByName(Engine& engine, std::string_view name, float aFadeOutTime,
                               float aFadeInTime, const glm::vec4& aColor) {
    AutoFade& fade = Instance(engine);
    if (fade.fading) return;
    fade.targetSceneName = std::string(name);
    fade.begin(aFadeOutTime, aFadeInTime, aColor);
}

void AutoFade::LoadLevelByIndex(Engine& engine, int index, float aFadeOutTime, float aFadeInTime,
                                const glm::vec4& aColor) {
    AutoFade& fade = Instance(engine);
    if (fade.fading) return;
    // loadTarget() prefers a non-empty name, so one left from an earlier fade would win over the
    // index.
    fade.targetSceneName.clear();
    fade.targetSceneIndex = index;
    fade.begin(aFadeOutTime, aFadeInTime, aColor);
}

void AutoFade::fadeToScene(Engine& engine, std::string_view name) {
    LoadLevelByName(engine, name, kSceneFadeSeconds, kSceneFadeSeconds, {0, 0, 0, 1});
}

void AutoFade::begin(float aFadeOutTime, float aFadeInTime, const glm::vec4& aColor) {
    // Set before the routine starts, so a second request in the same frame is already refused.
    fading = true;
    startRoutine("Fade", Fade(aFadeOutTime, aFadeInTime, aColor));
}

void AutoFade::loadTarget() {
    if (!targetSceneName.empty()) {
        engine().loadScene(targetSceneName);
    } else {
        engine().loadScene(targetSceneIndex);
    }
}

// A step of a fade of `seconds`: all of it at once when there is no time to spread it over.
static float stepOf(float dt, float seconds) {
    // At 0.016 s a frame, a 0.35 s fade moves about 0.046 a step and takes 22 frames.
    return seconds > 0 ? dt / seconds : 1.0f;
}

// The colour is taken by value because the coroutine outlives the call, and a reference could
// dangle after the first wait.
Routine AutoFade::Fade(float aFadeOutTime, float aFadeInTime, glm::vec4 aColor) {
    float t = 0;
    co_await EndOfFrame{};
    while (t < 1) {
        t = std::clamp(t + stepOf(time().unscaledDeltaTime, aFadeOutTime), 0.0f, 1.0f);
        DrawQuad(aColor, t);
        // No wait once the cover is full, so the load follows in the same frame as the full quad.
        if (t < 1) co_await EndOfFrame{};
    }
    loadTarget();
    while (t > 0) {
        // Waits first here, because this frame's cover was already drawn by the loop above.
        co_await EndOfFrame{};
        t = std::clamp(t - stepOf(time().unscaledDeltaTime, aFadeInTime), 0.0f, 1.0f);
        DrawQuad(aColor, t);
    }
    fading = false;
}

void AutoFade::DrawQuad(const glm::vec4& aColor, float t) {
    level = t;
    // The colour's own alpha is not used: the fade's level is the cover's opacity.
    if (RenderSystem* render = engine().system<RenderSystem>())
        render->drawFullscreenQuad({aColor.r, aColor.g, aColor.b, t});
}

}  // namespace lr
