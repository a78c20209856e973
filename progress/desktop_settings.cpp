/*
 * Holds one copy of the player's settings and pushes it to the audio, input, pacing, render and
 * window systems. The values are read from the store on awake; change() then saves the
 * differences, replaces the copy and applies it. Window state also flows back: update() watches
 * for a full-screen switch made elsewhere and stores it.
 */
#include "progress/desktop_settings.h"

#include "game/swipe_sensitivity.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/frame_pacer.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"
#include "platform/render/resolution_governor.h"
#include "platform/render/window.h"
#include "platform/render/window_system.h"
#include "platform/store/store_system.h"

namespace lr {

DesktopSettings& DesktopSettings::Instance(Engine& engine) {
    if (instance_) return *instance_;
    // An instance that is found is returned without being cached here; awake() sets instance_.
    if (DesktopSettings* found = engine.findObjectOfType<DesktopSettings>()) return *found;
    return engine.createObject("DesktopSettings").addComponent<DesktopSettings>();
}

void DesktopSettings::awake() {
    instance_ = this;
    engine().dontDestroyOnLoad(gameObject());
    settings_ = GameSettings::read(progressStore(engine()), log());
    apply();
}

void DesktopSettings::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
    // The next engine in this process starts from the rider's own threshold.
    SwipeSensitivity::percent = SwipeSensitivity::kDefaultPercent;
}

void DesktopSettings::change(const GameSettings& next) {
    // Must run before settings_ is replaced, as the old values are what the new ones are compared
    // with.
    next.writeChanges(settings_, progressStore(engine()));
    settings_ = next;
    apply();
}

void DesktopSettings::holdWindow(glm::ivec2 size) {
    heldWindow_ = size;
    applyWindow();
}

void DesktopSettings::apply() {
    if (auto* audio = engine().system<AudioSystem>()) {
        audio->setBusVolume(AudioBus::Music, static_cast<float>(settings_.musicVolume) / 100.0f);
        audio->setBusVolume(AudioBus::Effects,
                            static_cast<float>(settings_.effectsVolume) / 100.0f);
    }
    if (auto* input = engine().system<Input>()) input->setBindings(settings_.keys);
    SwipeSensitivity::percent = settings_.swipeSensitivity;
    if (auto* pacer = engine().system<FramePacer>()) pacer->setCap(settings_.frameCap);
    const bool automatic = settings_.renderScale == GameSettings::kAutomaticScale;
    // The governor is switched off before a fixed scale is set, so the two don't compete; a stored
    // 75 gives 0.75.
    if (auto* governor = engine().system<ResolutionGovernor>()) governor->setEnabled(automatic);
    if (auto* renderer = engine().system<RenderSystem>(); renderer && !automatic)
        renderer->setSceneScale(static_cast<float>(settings_.renderScale) / 100.0f);
    applyWindow();
}

void DesktopSettings::applyWindow() {
    auto* system = engine().system<WindowSystem>();
    if (!system) return;
    Window& window = system->window();
    // A held size wins over the stored window settings each time they are applied, and leaves them
    // unchanged.
    if (heldWindow_) {
        window.setFullscreen(false);
        window.setSize(*heldWindow_);
    } else {
        window.setSize(settings_.windowSize);
        window.setFullscreen(settings_.fullscreen);
    }
    // Records the state just applied, so update() reacts only to later switches and doesn't take
    // this one for the player's choice.
    windowWasFullscreen_ = window.fullscreen();
}

void DesktopSettings::update() {
    auto* system = engine().system<WindowSystem>();
    if (!system) return;
    const bool now = system->window().fullscreen();
    if (windowWasFullscreen_ == now) return;
    windowWasFullscreen_ = now;
    // F11 or Alt+Enter: the player chose, so the next start opens the same way.
    if (now == settings_.fullscreen) return;
    GameSettings next = settings_;
    next.fullscreen = now;
    next.writeChanges(settings_, progressStore(engine()));
    // No apply() is needed, because the window is already in this state.
    settings_ = next;
}

}  // namespace lr
