/*
 * Starts sounds before an audio device exists and checks that they turn up on it when it arrives.
 * The first test calls the backend directly: it starts, changes and stops voices, hands over a
 * null device and compares what that device then holds. The second goes through an AudioSystem
 * waiting on a future, which a promise in the test fulfils when it chooses. In both, ids or
 * sources obtained before the arrival must go on working after it.
 */
#include "platform/audio/late_device_backend.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clip_synth.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/engine.h"

namespace lr {
namespace {

ClipHandle clipOf(const char* name) {
    ClipSynth synth(8000);
    ToneDef def;
    def.seconds = 1.0f;
    return std::make_shared<const AudioClip>(synth.tone(name, def));
}

// Points into the device's own voices and is null when none plays that clip, so look it up again
// after each change instead of keeping the result.
const NullAudioBackend::Voice* voiceOf(const NullAudioBackend& device, std::string_view clip) {
    for (const auto& [id, v] : device.voices())
        if (v.clip && v.clip->name() == clip) return &v;
    return nullptr;
}

TEST(LateDeviceBackend, WhatIsLiveWhenTheDeviceArrivesStartsOnItAsLeft) {
    LateDeviceBackend late;
    const ClipHandle music = clipOf("music"), chime = clipOf("chime"), ended = clipOf("ended");
    const VoiceId musicId = late.start(music, 0.5f, true);
    const VoiceId chimeId = late.start(chime, 1.0f, false);
    const VoiceId endedId = late.start(ended, 1.0f, false);
    late.setGain(musicId, 0.25f);
    late.setPaused(chimeId, true);
    late.stop(endedId);
    late.setDevicePaused(true);
    // A null clip gets id 0 and leaves no voice to hand over later.
    EXPECT_EQ(late.start(nullptr, 1.0f, false), 0u);

    auto owned = std::make_unique<NullAudioBackend>();
    // Taken before the move: ownership passes to the late backend, but the object stays where it
    // is.
    NullAudioBackend& device = *owned;
    late.arrive(std::move(owned));
    // Three were started and one was stopped before the device came, so two remain, each with its
    // latest gain and pause state.
    ASSERT_EQ(device.voices().size(), 2u);
    ASSERT_TRUE(voiceOf(device, "music"));
    EXPECT_TRUE(voiceOf(device, "music")->loop);
    EXPECT_FLOAT_EQ(voiceOf(device, "music")->gain, 0.25f);
    EXPECT_FALSE(voiceOf(device, "music")->paused);
    ASSERT_TRUE(voiceOf(device, "chime"));
    EXPECT_TRUE(voiceOf(device, "chime")->paused);
    EXPECT_FALSE(voiceOf(device, "ended"));
    EXPECT_TRUE(device.devicePaused());

    // The ids handed out before still reach their voices; later ones are the device's own.
    late.setGain(musicId, 0.75f);
    EXPECT_FLOAT_EQ(voiceOf(device, "music")->gain, 0.75f);
    late.stop(chimeId);
    EXPECT_FALSE(voiceOf(device, "chime"));
    late.stop(endedId);  // never reached the device: nothing to end there
    const VoiceId later = late.start(chime, 1.0f, false);
    late.setPaused(later, true);
    EXPECT_TRUE(voiceOf(device, "chime")->paused);
    // The music and the second chime; the first chime was stopped above.
    EXPECT_EQ(device.voices().size(), 2u);
}

TEST(LateDeviceBackend, AGameThatStartsBeforeTheDeviceIsOpenIsHeardOnItAfterAFrame) {
    Engine engine;
    // Plays the part of a device opening that takes a while: the system holds the future, and the
    // test decides when it is ready.
    std::promise<AudioOpening> opening;
    AudioSystem& audio =
        engine.addSystem(std::make_unique<AudioSystem>(engine, opening.get_future()));
    engine.createObject("Camera").addComponent<AudioListener>();
    AudioSource& source = engine.createObject("Speaker").addComponent<AudioSource>();
    source.setClip(clipOf("splash"));
    // Looping keeps the sound live however long the opening takes.
    source.setLoop(true);
    source.play();
    engine.runFor(0.1);
    EXPECT_EQ(audio.nullBackend(), nullptr);  // still being opened
    EXPECT_TRUE(source.isPlaying());

    AudioOpening opened;
    opened.backend = std::make_unique<NullAudioBackend>();
    opened.logLine = "Sound: the test's device";
    opening.set_value(std::move(opened));
    // The result is picked up by a frame, and a single one must be enough.
    engine.runFor(Engine::kVirtualFrame);
    ASSERT_NE(audio.nullBackend(), nullptr);
    EXPECT_EQ(audio.nullBackend()->voicesOf("splash"), 1);
    EXPECT_TRUE(engine.log().contains("Sound: the test's device"));
    source.stop();
    EXPECT_EQ(audio.nullBackend()->voicesOf("splash"), 0);
}

}  // namespace
}  // namespace lr
