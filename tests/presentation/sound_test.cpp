/*
 * Checks the pool that plays overlapping effects, the looping sound and the stored mute choice.
 * Effects go through a shared manager that reuses an idle source or makes a new one, while the
 * mute choice is kept in the progress store and acts on listeners, not on sources. Each test gets
 * its own engine and store folder, and clips end only as frames are run, so calls made without a
 * frame between them overlap.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/saved_keys.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/store/store_system.h"
#include "presentation/camcontrol.h"
#include "presentation/loop_sound_manager.h"
#include "presentation/play_sound.h"
#include "presentation/sound_manager.h"

namespace lr {
namespace {

namespace fs = std::filesystem;

// Mono at 100 samples a second, so 0.2 s becomes 20 samples; a fraction of a sample is cut off.
ClipHandle clip(const char* name, double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * 100);
    return std::make_shared<const AudioClip>(name, 100, 1, std::vector<float>(frames, 0.1f));
}

/// An engine with the null sound device and a progress store in a fresh folder.
class SoundTest : public ::testing::Test {
protected:
    SoundTest() {
        std::string pattern = (fs::temp_directory_path() / "lr-sound-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so it needs the string's own
        // writable buffer, and the path is kept only if the folder was made.
        if (mkdtemp(pattern.data())) dir_ = pattern;
        engine.addSystem(std::make_unique<AudioSystem>(engine));
        engine.addSystem(std::make_unique<StoreSystem>(
            std::make_unique<KeyValueStore>(KeyValueStore::fileIn(dir_), engine.log())));
    }
    ~SoundTest() override {
        // The error_code form reports a failed removal without throwing, which a destructor must
        // not do.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    KeyValueStore& store() { return progressStore(engine); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(Engine::kVirtualFrame);
    }
    // The pool's object names in order, parted by blanks; a source whose object has been destroyed
    // shows as "gone".
    std::string poolNames() {
        std::string names;
        for (const Ref<PlaySound>& s : SoundManager::Instance(engine).sources)
            names += (names.empty() ? "" : " ") + (s ? s->gameObject().name() : "gone");
        return names;
    }

    Engine engine;

private:
    std::string dir_;
};

TEST_F(SoundTest, ThePoolNumbersItsSourcesAndGrowsOnlyToTheMostThatOverlap) {
    SoundManager& sounds = SoundManager::Instance(engine);
    EXPECT_TRUE(sounds.gameObject().survivesLoads());
    const ClipHandle shortClip = clip("coin", 0.2);
    sounds.PlayClip(shortClip);
    sounds.PlayClip(shortClip);
    EXPECT_EQ(poolNames(), "AudioSource1 AudioSource2") << "two at once take two sources";
    EXPECT_EQ(engine.log().count("Creating new AudioSource"), 2u);
    EXPECT_FLOAT_EQ(sounds.sources[0]->source()->volume(), SoundManager::kPooledVolume);

    // Six frames are too few for the 0.2 s clip to end, so a third source is needed.
    frames(6);
    sounds.PlayClip(shortClip);
    EXPECT_EQ(poolNames(), "AudioSource1 AudioSource2 AudioSource3") << "both still busy";
    // Long enough for the three sources to fall idle.
    frames(30);
    sounds.PlayClip(shortClip);
    sounds.PlayClip(shortClip);
    EXPECT_EQ(poolNames(), "AudioSource1 AudioSource2 AudioSource3") << "free again: reused";
    // The search starts at the front of the pool: two new effects take the first two sources and
    // leave the third idle.
    EXPECT_TRUE(sounds.sources[0]->isPlayingClip && sounds.sources[1]->isPlayingClip);
    EXPECT_FALSE(sounds.sources[2]->isPlayingClip);
    EXPECT_EQ(&SoundManager::Instance(engine), &sounds);
}

TEST_F(SoundTest, AMissingClipIsALogLineAndPlaysNothing) {
    SoundManager& sounds = SoundManager::Instance(engine);
    sounds.PlayClip(nullptr);
    // No clips were registered, so the index finds nothing and ends in the same log line as the
    // null clip.
    sounds.PlayClipAt(3);
    EXPECT_EQ(engine.log().count("SoundClip not given CHECK"), 2u);
    EXPECT_TRUE(sounds.sources.empty());
}

TEST_F(SoundTest, ASourceMadeWhileTheFirstIsMutedStartsMuted) {
    SoundManager& sounds = SoundManager::Instance(engine);
    EXPECT_FALSE(sounds.IsMuted()) << "an empty pool is not muted";
    sounds.PlayClip(clip("a", 1));
    // Muted on the source itself, because the manager's SetMute follows the stored choice and
    // ignores its argument. The one-second clip is still playing, so the next effect has to make a
    // new source.
    sounds.sources[0]->source()->setMute(true);
    sounds.PlayClip(clip("b", 1));
    ASSERT_EQ(sounds.sources.size(), 2u);
    EXPECT_TRUE(sounds.sources[1]->source()->mute());
}

TEST_F(SoundTest, PlayLoopAfterPauseResumesThePausedLoopWhateverClipItIsGiven) {
    LoopSoundManager& loop = LoopSoundManager::Instance(engine);
    const ClipHandle rolling = clip("rolling", 1);
    loop.PlayLoop(rolling);
    EXPECT_TRUE(loop.source().isPlaying());
    EXPECT_TRUE(loop.source().loop());
    loop.Pause();
    EXPECT_TRUE(loop.paused);
    EXPECT_FALSE(loop.source().isPlaying());
    // While paused the call acts as a resume and drops the clip it is given, as the clip check
    // below confirms.
    loop.PlayLoop(clip("other", 1));
    EXPECT_FALSE(loop.paused);
    EXPECT_TRUE(loop.source().isPlaying());
    EXPECT_EQ(loop.source().clip(), rolling);

    // The loop is no longer paused here, so the argument counts again, and null means stop.
    loop.PlayLoop(nullptr);
    EXPECT_FALSE(loop.source().isPlaying()) << "a missing clip stops the loop";
}

// The mute choice silences a scene by its listener, on the camera and on any object that
// carries a pooled player; the volume and mute calls re-apply it.
TEST_F(SoundTest, StoredMuteSwitchesOffEveryListenerItReaches) {
    GameObject& ears = engine.createObject("Ears");
    AudioListener& pooledEars = ears.addComponent<AudioListener>();
    ears.addComponent<PlaySound>();
    GameObject& bare = engine.createObject("Bare");
    AudioListener& untouched = bare.addComponent<AudioListener>();

    store().setInt(SavedKeys::SoundMutedKey, 1);
    // Called for its side effect: it reads the stored choice again and switches the listeners to
    // match.
    SoundManager::Instance(engine).SetVolume(300);
    EXPECT_FALSE(pooledEars.enabled());
    EXPECT_TRUE(untouched.enabled()) << "no PlaySound there: left alone";

    store().setInt(SavedKeys::SoundMutedKey, 0);
    // The argument contradicts the stored 0 on purpose, to show which of the two wins.
    SoundManager::Instance(engine).SetMute(true);
    EXPECT_TRUE(pooledEars.enabled()) << "the passed flag is ignored; the stored choice rules";

    store().setInt(SavedKeys::SoundMutedKey, 1);
    GameObject& camera = engine.createObject("Main Camera");
    // The listener goes on before Camcontrol, which switches it off as it is added: no frame runs
    // before the check.
    AudioListener& cameraEars = camera.addComponent<AudioListener>();
    camera.addComponent<Camcontrol>();
    EXPECT_FALSE(cameraEars.enabled()) << "a muted game starts the run unheard";
}

}  // namespace
}  // namespace lr
