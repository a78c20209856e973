/*
 * Checks how the try-again page settles a run against the store. Adding the component is enough to
 * make it read the run through `editorRun` and work out coins and best distance, so the run and
 * the store must be set up first.
 */
#include "runner/try_again.h"

#include <gtest/gtest.h>

#include <tuple>

#include "game/saved_keys.h"
#include "tests/runner/player/run_fixture.h"

namespace lr::test {
namespace {

struct EditorRun : EditorRunView {
    bool stopped = false;
    bool runStopped() const override { return stopped; }
    int runCoins() const override { return 9; }
    float distanceTravelled() const override { return 420.6f; }
};

TEST_F(RunTest, TheEditorTryAgainPageBanksOnlyARunThatHasStopped) {
    EditorRun run;
    TryAgain::editorRun = &run;
    store().setInt(SavedKeys::CoinsKey, 100);
    store().setInt(SavedKeys::BestDistanceKey, 500);
    struct Case {
        bool stopped;
        int storedAfter;
        int best;
    };
    // The order matters: the riding case banks nothing, so the stopped case still starts from 100
    // and reaches 100 + 9 = 109. The page's total reads 109 both times, but reaches the store only
    // once the run has stopped.
    for (const Case& c : {Case{false, 100, 0}, Case{true, 109, 500}}) {
        SCOPED_TRACE(c.stopped ? "stopped" : "still riding");
        run.stopped = c.stopped;
        const int opened = TryAgain::showedtimes;
        GameObject& page = engine.createObject("TryAgain");
        TryAgain& tryAgain = page.addComponent<TryAgain>();
        EXPECT_EQ(TryAgain::showedtimes, opened + 1);
        EXPECT_EQ(tryAgain.totalCoins, 109);
        EXPECT_EQ(store().getInt(SavedKeys::CoinsKey, 0), c.storedAfter);
        EXPECT_EQ(tryAgain.bestDistance, c.best);
        engine.destroy(page);
        frames(1);
    }
    // The static pointer refers to a local object and would dangle into later tests if it were
    // left set.
    TryAgain::editorRun = nullptr;
}

TEST_F(RunTest, TheBestDistanceIsStoredOnlyWhenARunBeatsIt) {
    for (const auto& [stored, ridden, best] : {std::tuple{500, 420, 500}, {100, 420, 420}}) {
        store().setInt(SavedKeys::BestDistanceKey, stored);
        EXPECT_EQ(TryAgain::recordBestDistance(store(), ridden), best);
        EXPECT_EQ(store().getInt(SavedKeys::BestDistanceKey, 0), best);
    }
}

}  // namespace
}  // namespace lr::test
