/*
 * Checks that settings chosen by a player reach the store, the running systems and the next start,
 * and that the settings page edits them. The first test hands a whole set of values to
 * DesktopSettings and then reads the store, sound, frame pacer, renderer and input one by one. The
 * other two open the page by tapping through the menu and work it with injected pointer and key
 * events. The store outlives restart(), which is how values can be read back on the second start.
 */
#include "progress/settings_page.h"

#include <gtest/gtest.h>

#include <string>

#include "game/game_settings.h"
#include "game/swipe_sensitivity.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/frame_pacer.h"
#include "platform/input/input.h"
#include "platform/render/null_renderer.h"
#include "platform/render/resolution_governor.h"
#include "platform/ui/interface_system.h"
#include "presentation/bg_sound_manager.h"
#include "presentation/menu_objects.h"
#include "progress/desktop_settings.h"
#include "progress/menu_new.h"
#include "services/analytics_singleton.h"
#include "tests/content/menu_fixture.h"

namespace lr {
namespace {

class SettingsPageTest : public MenuFixture {
protected:
    // The systems a windowed game applies settings to (the window itself aside).
    void addDesktopSystems() {
        // Kept in renderer_ so a test can read the scene scale, and passed to the governor as
        // well, so both work on the same renderer. The first test calls this before load() and
        // again after restart(), which also points renderer_ at the new renderer.
        auto& renderer = engine->addSystem(std::make_unique<NullRenderer>(*engine));
        renderer_ = &renderer;
        engine->addSystem(std::make_unique<FramePacer>());
        engine->addSystem(std::make_unique<ResolutionGovernor>(&renderer));
    }
    // Each wait lets the step before it finish, so that the next button is there to tap. A failed
    // ASSERT in here leaves only this helper, not the test that called it.
    void openPage() {
        load("Menu");
        seconds(3);
        tap("Menuplay");
        seconds(2.5);
        tap("UpgradeSettings");
        seconds(1.5);
        tap("Settingsmore");
        seconds(0.2);
        ASSERT_TRUE(SettingsPage::mee && SettingsPage::mee->isOpen());
    }
    // The `nth` interface button with this caption (the rows' "-" and "+" share theirs).
    bool pressNth(const std::string& caption, int nth) {
        // Searches the buttons of the last interface pass in the order they were laid out, and
        // returns false when fewer than nth + 1 of them carry the caption.
        const InterfaceSystem* ui = engine->system<InterfaceSystem>();
        for (const GuiItem& item : ui->lastPass()) {
            // The count drops only for a button whose caption matches, because || stops at the
            // first true part. With nth 1 the first match sees 1 > 0 and is skipped, and the
            // second sees 0 > 0 and is pressed.
            if (item.kind != GuiItemKind::Button || item.text != caption || nth-- > 0) continue;
            // Worked out before any frame runs, since the item belongs to the last pass and a
            // frame lays out a new one. For the same reason the function returns after the press
            // instead of going on with the loop.
            const glm::vec2 at = ui->pointerPositionOf(item);
            input().injectPointerDown(at);
            engine->frame(Engine::kVirtualFrame);
            input().injectPointerUp(at);
            engine->frame(Engine::kVirtualFrame);
            return true;
        }
        return false;
    }
    // The key stays down for 0.05 seconds and then up for as long, so frames run in both states
    // and two presses in a row stay separate.
    void pressKey(Key key) {
        input().injectKey(key, true);
        seconds(0.05);
        input().injectKey(key, false);
        seconds(0.05);
    }
    const GameSettings& settings() { return DesktopSettings::Instance(*engine).settings(); }
    // Finds the voice playing the music's clip in the null backend and gives its gain. With no
    // such voice it gives -1, which is no real gain, so the comparison fails.
    float musicGain() {
        const AudioSource& music = BGSoundManager::Instance(*engine).source();
        for (const auto& [id, voice] : engine->system<AudioSystem>()->nullBackend()->voices())
            if (voice.clip == music.clip()) return voice.gain;
        return -1;
    }

    NullRenderer* renderer_ = nullptr;
};

TEST_F(SettingsPageTest, EverySettingIsStoredAppliedAtOnceAndReadBackAfterARestart) {
    addDesktopSystems();
    GameSettings chosen;
    chosen.musicVolume = 40;
    chosen.effectsVolume = 70;
    chosen.windowSize = {1600, 900};
    chosen.frameCap = 30;
    chosen.renderScale = 60;
    chosen.swipeSensitivity = 150;
    chosen.keys = {
        .left = Key::J, .right = Key::L, .jump = Key::I, .slide = Key::K, .pause = Key::Tab};
    load("Menu");
    seconds(1);
    DesktopSettings::Instance(*engine).change(chosen);

    // Expected values are held as text, so that numbers and words can share one table.
    struct Stored {
        std::string_view key;
        std::string value;
    };
    for (const Stored& s :
         {Stored{GameSettings::MusicVolumeKey, "40"}, Stored{GameSettings::EffectsVolumeKey, "70"},
          Stored{GameSettings::FullscreenKey, "0"}, Stored{GameSettings::WindowSizeKey, "1600x900"},
          Stored{GameSettings::FrameCapKey, "30"}, Stored{GameSettings::RenderScaleKey, "60"},
          Stored{GameSettings::SwipeSensitivityKey, "150"}, Stored{GameSettings::KeyLeftKey, "J"},
          Stored{GameSettings::KeyPauseKey, "Tab"}}) {
        // The window size and the key bindings are read as text, the rest as whole numbers. A
        // number that was never written reads as -1, which no row expects.
        const bool text = s.key == GameSettings::WindowSizeKey || s.key.starts_with("SettingKey");
        EXPECT_EQ(text ? store().getText(s.key) : std::to_string(store().getInt(s.key, -1)),
                  s.value)
            << s.key;
    }
    auto* audio = engine->system<AudioSystem>();
    // Volumes are chosen in percent and applied as fractions, so 40 becomes 0.4.
    EXPECT_FLOAT_EQ(audio->busVolume(AudioBus::Music), 0.4f);
    EXPECT_FLOAT_EQ(audio->busVolume(AudioBus::Effects), 0.7f);
    EXPECT_NEAR(musicGain(), 0.4f * BGSoundManager::Instance(*engine).source().volume(), 1e-4)
        << "the music playing now is turned down";
    EXPECT_EQ(engine->system<FramePacer>()->cap(), 30);
    EXPECT_FLOAT_EQ(renderer_->sceneScale(), 0.6f);
    // A fixed scale, here 60, turns the governor off so that it cannot move the scale away from
    // the player's choice. Only the automatic value, tried at the end, turns it on.
    EXPECT_FALSE(engine->system<ResolutionGovernor>()->enabled());
    EXPECT_EQ(input().bindings(), chosen.keys);
    EXPECT_EQ(SwipeSensitivity::percent, 150);

    // The chosen values are not handed over again after this, so whatever matches them below came
    // from the store.
    restart();
    addDesktopSystems();
    load("Menu");
    seconds(1);
    EXPECT_EQ(settings(), chosen) << "read back after a restart";
    EXPECT_EQ(engine->system<FramePacer>()->cap(), 30) << "and applied at start";
    EXPECT_EQ(input().bindings(), chosen.keys);

    GameSettings automatic = chosen;
    automatic.renderScale = GameSettings::kAutomaticScale;
    DesktopSettings::Instance(*engine).change(automatic);
    EXPECT_TRUE(engine->system<ResolutionGovernor>()->enabled());
}

TEST_F(SettingsPageTest, ThePageChangesValuesWithItsButtonsAndTheKeysWithTheNextKeyPressed) {
    openPage();
    // The index counts equal captions down the page: 0 is music and 1 is effects. One press leaves
    // music at 90 and two leave effects at 80, ten a press.
    ASSERT_TRUE(pressNth("-", 0));
    ASSERT_TRUE(pressNth("-", 1));
    ASSERT_TRUE(pressNth("-", 1));
    EXPECT_EQ(store().getInt(GameSettings::MusicVolumeKey), 90);
    EXPECT_EQ(store().getInt(GameSettings::EffectsVolumeKey), 80);
    ASSERT_TRUE(pressNth("+", 3));
    EXPECT_EQ(settings().frameCap, 30);
    // This button's caption is its present value, as with the key buttons below, so a test must
    // ask for what the row shows now. Once Jump is J, no search for "Up" would find it.
    ASSERT_TRUE(pressNth("WINDOW", 0));
    EXPECT_TRUE(settings().fullscreen);
    EXPECT_EQ(store().getInt(GameSettings::FullscreenKey), 1);

    // Jump to J; then Move left to Right, which Move right holds: the two change places.
    ASSERT_TRUE(pressNth("Up", 0));
    EXPECT_TRUE(SettingsPage::mee->waitingForKey());
    pressKey(Key::J);
    EXPECT_EQ(settings().keys.jump, Key::J);
    ASSERT_TRUE(pressNth("Left", 0));
    pressKey(Key::Right);
    EXPECT_EQ(settings().keys.left, Key::Right);
    EXPECT_EQ(settings().keys.right, Key::Left);
    EXPECT_EQ(store().getText(GameSettings::KeyRightKey), "Left");
    // F11 keeps its job (full screen): refused with a note, and nothing changes.
    ASSERT_TRUE(pressNth("P", 0));
    pressKey(Key::F11);
    EXPECT_EQ(settings().keys.pause, Key::P);
    EXPECT_NE(SettingsPage::mee->note().find("F11"), std::string::npos) << "says why";
    EXPECT_TRUE(input().bindings() == settings().keys) << "applied to the keys as they change";

    // The panel's analytics switch is on the page too, and the panel follows it.
    ASSERT_NE(AnalyticsSingleton::instance, nullptr);
    ASSERT_TRUE(pressNth("ON", 0));
    EXPECT_FALSE(AnalyticsSingleton::instance->collection());

    ASSERT_TRUE(pressNth("DEFAULT KEYS", 0));
    EXPECT_EQ(settings().keys, KeyBindings{});
    EXPECT_EQ(store().getText(GameSettings::KeyJumpKey), "Up");

    // Escape must close just one layer: the menu state stays "sett", with the settings panel up.
    pressKey(Key::Escape);
    EXPECT_FALSE(SettingsPage::mee->isOpen());
    EXPECT_EQ(the<Menu_New>().menuState(), "sett") << "back to the panel, not past it";
    EXPECT_EQ(menu_objects::textOf(engine->find("AnalyticsSwitch")), "ANALYTICS: OFF");
    EXPECT_EQ(engine->log().contractErrors(), 0);
}

TEST_F(SettingsPageTest, ArrowKeysWalkThePageAndEnterPressesTheButtonInTheRing) {
    openPage();
    const InterfaceSystem* ui = engine->system<InterfaceSystem>();
    pressKey(Key::Down);
    ASSERT_NE(ui->focusedItem(), nullptr) << "the page takes the arrow keys";
    EXPECT_EQ(ui->focusedItem()->text, "-") << "the first button: music down";
    pressKey(Key::Enter);
    EXPECT_EQ(settings().musicVolume, 90);
}

}  // namespace
}  // namespace lr
