/*
 * Plays short synthesized clips through an AudioSource and checks the result from both sides: what
 * the source reports, and which voices the null backend holds with what gain and pause state.
 * Nothing is heard; the engine's virtual clock moves playback on, so positions can be compared to
 * a microsecond. Each test starts with a camera that listens and a speaker with no clip. The usual
 * path is setClip, play, run some frames, then look at the source and the backend again.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clip_synth.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/engine.h"

namespace lr {
namespace {

ClipHandle clipOf(const char* name, float seconds) {
    ClipSynth synth(8000);
    ToneDef def;
    def.seconds = seconds;
    // A release would be added to the clip's length, and the tests count on exactly the seconds
    // asked for.
    def.envelope.release = 0;
    return std::make_shared<const AudioClip>(synth.tone(name, def));
}

class AudioFixture : public ::testing::Test {
protected:
    // The system is added before the listener and the source are created, and the backend
    // reference relies on the system starting on the null backend.
    AudioFixture()
        : audio(engine.addSystem(std::make_unique<AudioSystem>(engine))),
          backend(*audio.nullBackend()),
          camera(engine.createObject("Camera")),
          listener(camera.addComponent<AudioListener>()),
          speaker(engine.createObject("Speaker")),
          source(speaker.addComponent<AudioSource>()) {}

    // Declared first because the references below come out of it, and members are built in this
    // order whatever the initialiser list says.
    Engine engine;
    AudioSystem& audio;
    NullAudioBackend& backend;
    GameObject& camera;
    AudioListener& listener;
    GameObject& speaker;
    AudioSource& source;
    ClipHandle half = clipOf("half", 0.5f);
    ClipHandle tenth = clipOf("tenth", 0.1f);
};

TEST_F(AudioFixture, ClipPlayedOnceEndsAfterItsLength) {
    source.setClip(half);
    source.play();
    EXPECT_EQ(backend.voicesOf("half"), 1);
    engine.runFor(0.45);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.45, 1e-6);
    engine.runFor(0.1);
    EXPECT_FALSE(source.isPlaying());
    // The position goes back to zero at the end instead of staying at the clip's length.
    EXPECT_EQ(source.time(), 0.0);
    EXPECT_TRUE(backend.voices().empty());
}

TEST_F(AudioFixture, LoopWrapsAndPlaysOnUntilStopped) {
    source.setClip(half);
    source.setLoop(true);
    source.play();
    engine.runFor(1.2);
    EXPECT_TRUE(source.isPlaying());
    // Two laps of 0.5 s and 0.2 s into the third.
    EXPECT_NEAR(source.time(), 0.2, 1e-6);
    EXPECT_EQ(backend.startedCount(), 1);  // one device voice looping, not one per lap
    source.setLoop(false);                 // lets the current lap finish
    // The lap had 0.3 s left, so this runs just past its end.
    engine.runFor(0.35);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(backend.voices().empty());
}

TEST_F(AudioFixture, PauseHoldsThePlaceAndUnpauseCarriesOn) {
    source.setClip(half);
    source.play();
    engine.runFor(0.2);
    source.pause();
    engine.runFor(1.0);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    EXPECT_NEAR(source.time(), 0.2, 1e-6);
    // The voice is kept on the backend and marked as paused, which is how its place survives.
    EXPECT_TRUE(backend.voices().begin()->second.paused);
    EXPECT_EQ(backend.audibleVoices(), 0);

    source.unPause();
    // Only the time spent playing counts: 0.2 + 0.25 = 0.45 s, and the last 0.1 s goes past the
    // end.
    engine.runFor(0.25);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.45, 1e-6);
    engine.runFor(0.1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioFixture, PlayOnAPausedSourceResumesButANewClipStartsOver) {
    source.setClip(half);
    source.setLoop(true);
    source.play();
    engine.runFor(0.3);
    source.pause();
    source.play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.3, 1e-6);

    source.pause();
    // Changing the clip gives up the paused place, so play() starts at zero and the old voice must
    // be gone.
    source.setClip(tenth);
    source.play();
    EXPECT_EQ(source.time(), 0.0);
    EXPECT_EQ(backend.voicesOf("half"), 0);
    EXPECT_EQ(backend.voicesOf("tenth"), 1);
}

TEST_F(AudioFixture, OneShotsMixOverTheMainClipAndEndOnTheirOwn) {
    source.setClip(half);
    source.setVolume(0.5f);
    source.play();
    source.playOneShot(tenth, 0.5f);
    source.playOneShot(tenth);
    EXPECT_EQ(backend.voices().size(), 3u);
    EXPECT_EQ(source.oneShotsPlaying(), 2);
    int quarterGain = 0;
    // A one-shot's gain is the source's volume times its own level: 0.5 × 0.5 = 0.25 for the
    // first, 0.5 for the second, as for the main clip. These values are exact in binary, so == is
    // fine here.
    for (const auto& [id, v] : backend.voices()) quarterGain += v.gain == 0.25f ? 1 : 0;
    EXPECT_EQ(quarterGain, 1);

    // Longer than the 0.1 s one-shots and shorter than the main clip, which must play on
    // undisturbed.
    engine.runFor(0.15);
    EXPECT_EQ(source.oneShotsPlaying(), 0);
    EXPECT_EQ(backend.voicesOf("tenth"), 0);
    EXPECT_EQ(backend.voicesOf("half"), 1);
    EXPECT_NEAR(source.time(), 0.15, 1e-6);
}

TEST_F(AudioFixture, MuteSilencesButTimeRunsOn) {
    source.setClip(half);
    source.setVolume(3.0f);  // percent values past 100 arrive as levels past 1
    source.play();
    EXPECT_EQ(source.volume(), 3.0f);
    EXPECT_EQ(backend.voices().begin()->second.gain, 3.0f);
    source.setMute(true);
    engine.runFor(0.3);
    EXPECT_EQ(backend.audibleVoices(), 0);
    EXPECT_TRUE(source.isPlaying());
    source.setMute(false);
    EXPECT_EQ(backend.audibleVoices(), 1);
    // 0.3 s muted plus 0.25 s heard is 0.55 s, past the clip's end.
    engine.runFor(0.25);
    EXPECT_FALSE(source.isPlaying());  // ended on time as if it had been heard all along
}

TEST_F(AudioFixture, DisabledListenerSilencesEverySourceUntilEnabledAgain) {
    auto& other = engine.createObject("Other").addComponent<AudioSource>();
    source.setClip(half);
    source.setLoop(true);
    source.play();
    listener.setEnabled(false);
    other.playOneShot(half);  // started while nobody listens
    EXPECT_EQ(backend.voices().size(), 2u);
    EXPECT_EQ(backend.audibleVoices(), 0);
    engine.runFor(0.1);
    listener.setEnabled(true);
    // Both voices kept running unheard, and become audible at once, without waiting for a frame.
    EXPECT_EQ(backend.audibleVoices(), 2);
    camera.setActive(false);  // an inactive camera does not listen either
    engine.runFor(0.05);
    // Only 0.15 s have passed, so the half-second one-shot is still running: zero means silenced,
    // not ended.
    EXPECT_EQ(backend.audibleVoices(), 0);
}

TEST_F(AudioFixture, SceneWithoutListenerIsSilentAndSaysSoOnce) {
    engine.destroy(camera);
    // Gives the destroy a frame to take effect before anything plays.
    engine.runFor(1.0 / 60);
    source.setClip(tenth);
    source.play();
    source.playOneShot(tenth);
    EXPECT_EQ(backend.audibleVoices(), 0);
    EXPECT_EQ(engine.log().count("no AudioListener"), 1u);
}

TEST_F(AudioFixture, SoundRunsOnRealTimeThroughAFrozenGameButNotThroughLostFocus) {
    source.setClip(half);
    source.play();
    engine.setTimeScale(0);
    // With the time scale at zero the sound still moves on, unlike game time.
    engine.runFor(0.2);
    EXPECT_NEAR(source.time(), 0.2, 1e-6);
    // Pausing the whole engine stops the device, so this second does not count towards the
    // position.
    engine.setPaused(true);
    engine.runFor(1.0);
    EXPECT_NEAR(source.time(), 0.2, 1e-6);
    EXPECT_TRUE(backend.devicePaused());
    engine.setPaused(false);
    engine.runFor(0.1);
    EXPECT_FALSE(backend.devicePaused());
    EXPECT_NEAR(source.time(), 0.3, 1e-2);
}

TEST_F(AudioFixture, BadCallsLogAndChangeNothing) {
    source.setVolume(0.7f);
    source.setVolume(-1.0f);
    // NaN needs its own check, since it compares false with everything and slips through a plain
    // "less than zero" test.
    source.setVolume(std::nanf(""));
    EXPECT_EQ(source.volume(), 0.7f);
    source.play();  // no clip yet
    source.playOneShot(nullptr);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(engine.log().contains("play() without a clip"));
    EXPECT_TRUE(engine.log().contains("playOneShot() without a clip"));
    speaker.setActive(false);
    source.setClip(half);
    // Now there is a clip, so it is the inactive object that keeps a voice from starting.
    source.play();
    EXPECT_TRUE(backend.voices().empty());
    EXPECT_EQ(engine.log().contractErrors(), 0);
}

TEST_F(AudioFixture, DisablingOrDestroyingTheSourceEndsItsSounds) {
    source.setClip(half);
    source.setLoop(true);
    source.play();
    source.playOneShot(half);
    source.setEnabled(false);
    EXPECT_TRUE(backend.voices().empty());
    source.setEnabled(true);
    source.play();
    // Only the new play() is there; the one-shot ended by disabling does not come back.
    EXPECT_EQ(backend.voices().size(), 1u);
    engine.destroy(speaker);
    engine.runFor(1.0 / 60);
    EXPECT_TRUE(backend.voices().empty());
    engine.runFor(0.1);  // and the system no longer walks the freed source
}

TEST_F(AudioFixture, PlayOnAwakeStartsTheClipWhenTheBuildEnds) {
    // Kept outside the scope so the object can be looked at once the build has ended. Inside it
    // the source must stay silent, which lets playOnAwake and the clip be set after addComponent.
    GameObject* made = nullptr;
    {
        Engine::BuildScope scope(engine);
        made = &engine.createObject("Music");
        auto& music = made->addComponent<AudioSource>();
        music.setClip(half);
        music.playOnAwake = true;
        EXPECT_FALSE(music.isPlaying());
    }
    EXPECT_TRUE(made->getComponent<AudioSource>()->isPlaying());
}

}  // namespace
}  // namespace lr
