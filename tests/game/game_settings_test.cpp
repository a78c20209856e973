/*
 * Checks that settings survive a trip through the key-value store, that a bad stored value falls
 * back to its default alone, and that rebinding keeps the key bindings consistent. The store tests
 * work on a file in a folder named after the running test, and open() closes and reopens that file
 * to stand for a restart. The bad values and the rebindings are tables, run one row per test.
 * Rebinding needs no store, since it works on a GameSettings in memory.
 */
#include "game/game_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <variant>

#include "platform/core/log.h"
#include "platform/store/key_value_store.h"

namespace lr {
namespace {

namespace fs = std::filesystem;

class GameSettingsTest : public ::testing::Test {
protected:
    GameSettingsTest() {
        // A parameterised test's name contains a slash, as in "Name/0", so the path can be two
        // folders deep and needs create_directories. Removing it first clears what an earlier run
        // with the same seed and name left behind.
        dir_ = fs::temp_directory_path() /
               ("lr-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        open();
    }
    ~GameSettingsTest() override {
        // As a member the store would outlive this body, so it is destroyed by hand before its
        // folder goes.
        store_.reset();
        fs::remove_all(dir_);
    }
    void open() {
        // Without this reset the new store would be built, and would read the file, while the old
        // one still existed.
        store_.reset();
        store_ = std::make_unique<KeyValueStore>(KeyValueStore::fileIn(dir_), log_);
    }
    KeyValueStore& store() { return *store_; }

    // Declared before store_ and therefore destroyed after it, because the store is built with
    // this log.
    Log log_;
    fs::path dir_;
    std::unique_ptr<KeyValueStore> store_;
};

TEST_F(GameSettingsTest, ChangedSettingsAreStoredAndReadBackAfterARestart) {
    GameSettings s;
    EXPECT_EQ(GameSettings::read(store(), log_), s) << "a first run plays the defaults";
    GameSettings changed = s;
    changed.musicVolume = 0;
    changed.fullscreen = true;
    changed.windowSize = {720, 1280};
    changed.frameCap = 120;
    changed.renderScale = 50;
    changed.swipeSensitivity = 200;
    changed.keys.pause = Key::Space;
    // The earlier settings are passed along so that the changes can be told from them. The two raw
    // texts checked further down pin the stored form, which a round trip alone would not notice
    // changing.
    changed.writeChanges(s, store());
    open();
    EXPECT_EQ(GameSettings::read(store(), log_), changed);
    EXPECT_EQ(store().getText(GameSettings::WindowSizeKey), "720x1280");
    EXPECT_EQ(store().getText(GameSettings::KeyPauseKey), "Space");
}

struct BadValue {
    std::string_view key;
    // Either type can be stored under any key, so a row can also hold the wrong type, such as the
    // number 1280 for a window size.
    std::variant<int, std::string> stored;
};

class BadStoredValueTest : public GameSettingsTest,
                           public ::testing::WithParamInterface<BadValue> {};

TEST_P(BadStoredValueTest, ReadsAsTheDefaultWithALogLineAndKeepsTheStoreAsItWas) {
    const BadValue& bad = GetParam();
    if (const int* i = std::get_if<int>(&bad.stored)) {
        store().setInt(bad.key, *i);
    } else {
        store().setText(bad.key, std::get<std::string>(bad.stored));
    }
    // A good neighbour is still read: one bad value spoils only itself.
    store().setInt(bad.key == GameSettings::EffectsVolumeKey ? GameSettings::MusicVolumeKey
                                                             : GameSettings::EffectsVolumeKey,
                   30);
    // Counted after the values are stored, so that exactly one new line must come from the read:
    // one for the bad value and none for the good neighbour.
    const std::size_t before = log_.lines().size();
    GameSettings read = GameSettings::read(store(), log_);
    ASSERT_EQ(log_.lines().size(), before + 1) << bad.key;
    EXPECT_NE(log_.lines().back().find(bad.key), std::string::npos) << log_.lines().back();
    // Starts from the defaults and changes only the neighbour, so the comparison also fails if the
    // bad value disturbs some other setting.
    GameSettings expected;
    (bad.key == GameSettings::EffectsVolumeKey ? expected.musicVolume : expected.effectsVolume) =
        30;
    EXPECT_EQ(read, expected) << bad.key;
    EXPECT_TRUE(store().hasKey(bad.key)) << "nothing kept is changed by reading";
}

// Several rows sit just outside a limit: a render scale of 49 is one below the 50 that the round
// trip above accepts. "Escape" and "Pad A" are refused here just as rebind() refuses those keys
// below.
INSTANTIATE_TEST_SUITE_P(
    Values, BadStoredValueTest,
    ::testing::Values(
        BadValue{GameSettings::MusicVolumeKey, 101}, BadValue{GameSettings::EffectsVolumeKey, -1},
        BadValue{GameSettings::MusicVolumeKey, std::string("loud")},
        BadValue{GameSettings::FullscreenKey, 2},
        BadValue{GameSettings::WindowSizeKey, std::string("1280x")},
        BadValue{GameSettings::WindowSizeKey, std::string("10x10")},
        BadValue{GameSettings::WindowSizeKey, std::string("99999x720")},
        BadValue{GameSettings::WindowSizeKey, 1280}, BadValue{GameSettings::FrameCapKey, 45},
        BadValue{GameSettings::RenderScaleKey, 49}, BadValue{GameSettings::RenderScaleKey, 101},
        BadValue{GameSettings::SwipeSensitivityKey, 0},
        BadValue{GameSettings::KeyJumpKey, std::string("Hyper")},
        BadValue{GameSettings::KeyPauseKey, std::string("Escape")},
        BadValue{GameSettings::KeyLeftKey, std::string("Pad A")},
        // Bound twice: Jump is Up by default.
        BadValue{GameSettings::KeySlideKey, std::string("Up")},
        BadValue{GameSettings::KeyRightKey, 3}));

struct RebindCase {
    const char* what;
    BoundAction action;
    Key key;
    // True means that the action holds the key afterwards, not that something changed: binding an
    // action to its own key also gives true.
    bool bound;
    // The whole set of bindings after the call. Actions left out of the braces keep their
    // defaults, so {} means that nothing moved.
    KeyBindings after;
};

class RebindTest : public ::testing::TestWithParam<RebindCase> {};

TEST_P(RebindTest, AKeyDoesOneThingAndEveryMoveKeepsAKey) {
    const RebindCase& c = GetParam();
    GameSettings s;
    EXPECT_EQ(s.rebind(c.action, c.key), c.bound) << c.what;
    EXPECT_EQ(s.keys, c.after) << c.what;
}

// In a swap the other action receives the key given up. Slide holds Down and Pause holds P by
// default, so putting Pause on Down leaves Slide with P, and no action ends up without a key.
INSTANTIATE_TEST_SUITE_P(
    Keys, RebindTest,
    ::testing::Values(
        RebindCase{"a free key", BoundAction::Jump, Key::Space, true, {.jump = Key::Space}},
        RebindCase{"a key another move holds: they swap",
                   BoundAction::Left,
                   Key::Right,
                   true,
                   {.left = Key::Right, .right = Key::Left}},
        RebindCase{"pause onto a move's key",
                   BoundAction::Pause,
                   Key::Down,
                   true,
                   {.slide = Key::P, .pause = Key::Down}},
        RebindCase{"its own key again", BoundAction::Slide, Key::Down, true, {}},
        RebindCase{"Escape stays the back key", BoundAction::Pause, Key::Escape, false, {}},
        RebindCase{"Enter stays the confirm key", BoundAction::Jump, Key::Enter, false, {}},
        RebindCase{"F11 stays full screen", BoundAction::Left, Key::F11, false, {}},
        RebindCase{"a controller's button is no key", BoundAction::Left, Key::PadA, false, {}}));

}  // namespace
}  // namespace lr
