#include "content/audio/game_clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace lr {
namespace {

float peak(const AudioClip& clip) {
    float p = 0;
    for (float s : clip.samples()) p = std::max(p, std::abs(s));
    return p;
}

// Effects over a second would pile up in the pool and blur together; a clip at full scale
// would clip in the mixer once two play at once.
TEST(GameClips, EffectsAreShortMusicLoopsAreLongAndNoneIsAtFullScale) {
    const GameClips& c = GameClips::get();
    std::set<std::string> names;
    for (const ClipHandle* effect :
         {&c.jump, &c.coin, &c.start, &c.crash, &c.powerUp, &c.powerDown, &c.levelFail}) {
        ASSERT_TRUE(*effect);
        SCOPED_TRACE((*effect)->name());
        EXPECT_GT((*effect)->length(), 0.05);
        EXPECT_LT((*effect)->length(), 1.1);
        EXPECT_GT(peak(**effect), 0.05f) << "audible";
        EXPECT_LT(peak(**effect), 0.95f);
        names.insert((*effect)->name());
    }
    for (const ClipHandle* loop : {&c.rolling, &c.runMusic, &c.resultMusic, &c.menuMusic}) {
        ASSERT_TRUE(*loop);
        SCOPED_TRACE((*loop)->name());
        EXPECT_GE((*loop)->length(), 0.9);
        EXPECT_LT(peak(**loop), 0.95f);
        names.insert((*loop)->name());
    }
    EXPECT_EQ(names.size(), 11u) << "every sound is its own";
    EXPECT_EQ(&GameClips::get(), &c) << "made once";
}

}  // namespace
}  // namespace lr
