#include "platform/audio/sdl_mixer_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clip_synth.h"
#include "platform/core/engine.h"

namespace lr {
namespace {

// Machines without a sound card are the common case in CI: the device asked for but not found
// must leave a working, silent game behind.
TEST(SdlMixerBackend, MissingDeviceFallsBackToTheNullBackendWithALogLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Engine engine;
    auto& audio = engine.addSystem(std::make_unique<AudioSystem>(engine, AudioDevice::Sdl));
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(audio.nullBackend(), nullptr);
    EXPECT_TRUE(engine.log().contains("playing silently on the null backend"));
}

// SDL's dummy driver mixes into nothing but runs the real mixer code: chunks, channels,
// growing the channel pool, halting.
TEST(SdlMixerBackend, PlaysThroughTheMixerOnTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine engine;
    auto& audio = engine.addSystem(std::make_unique<AudioSystem>(engine, AudioDevice::Sdl));
    unsetenv("SDL_AUDIODRIVER");
    if (audio.nullBackend()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    EXPECT_EQ(audio.backend().name(), "sdl_mixer");

    ClipSynth synth(22050);
    ToneDef def;
    def.seconds = 0.2f;
    auto clip = std::make_shared<const AudioClip>(synth.tone("blip", def));
    engine.createObject("Camera").addComponent<AudioListener>();
    auto& source = engine.createObject("Speaker").addComponent<AudioSource>();
    source.setClip(clip);
    source.setLoop(true);
    source.play();
    for (int i = 0; i < 40; ++i) source.playOneShot(clip, 0.5f);  // more than the first pool
    EXPECT_EQ(source.oneShotsPlaying(), 40);
    source.pause();
    source.unPause();
    engine.runFor(0.5);
    EXPECT_EQ(source.oneShotsPlaying(), 0);
    EXPECT_TRUE(source.isPlaying());
    source.stop();
}

}  // namespace
}  // namespace lr
