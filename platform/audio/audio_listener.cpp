#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"

namespace lr {

void AudioListener::awake() {
    if (auto* audio = engine().system<AudioSystem>()) {
        audio->addListener(*this);
        registered_ = true;
    }
}

// The system compares the listeners' state once a frame; telling it here only makes a change
// heard in the same frame.
void AudioListener::onEnable() {
    if (auto* audio = engine().system<AudioSystem>()) audio->listenersChanged();
}

void AudioListener::onDisable() {
    if (auto* audio = engine().system<AudioSystem>()) audio->listenersChanged();
}

void AudioListener::onDestroy() {
    if (!registered_) return;
    if (auto* audio = engine().system<AudioSystem>()) audio->removeListener(*this);
    registered_ = false;
}

}  // namespace lr
