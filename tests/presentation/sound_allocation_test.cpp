#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bench/common/allocation_counter.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "presentation/play_sound.h"
#include "presentation/sound_manager.h"

// Counts every allocation of this test program, so the test can tell whether effects played
// on a prepared pool allocate. Only the difference across the watched calls is read.

namespace lr {
namespace {

// Each of a prepared pool's sources plays for the first time here, so both a pool that grows
// and a source that makes room for its first voice show up.
TEST(SoundAllocation, APreparedPoolPlaysThatManyOverlappingEffectsWithoutAllocating) {
    constexpr std::size_t kPrepared = 8;
    Engine engine;
    engine.addSystem(std::make_unique<AudioSystem>(engine));
    engine.createObject("Ears").addComponent<AudioListener>();
    SoundManager& sounds = SoundManager::Instance(engine);
    sounds.PrepareSources(kPrepared);
    const ClipHandle chime =
        std::make_shared<const AudioClip>("coin", 100, 1, std::vector<float>(20, 0.1f));
    engine.frame(Engine::kVirtualFrame);

    const long before = bench::allocations.load();
    for (std::size_t i = 0; i < kPrepared; ++i) sounds.PlayClip(chime);
    const long made = bench::allocations.load() - before;

    EXPECT_EQ(made, 0);
    ASSERT_EQ(sounds.sources.size(), kPrepared);
    for (const Ref<PlaySound>& s : sounds.sources) EXPECT_TRUE(s && s->isPlayingClip);
}

}  // namespace
}  // namespace lr
