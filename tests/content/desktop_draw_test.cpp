#include <gtest/gtest.h>

#include <memory>

#include "content/menu/menu_key_focus.h"
#include "content/scenes/run_scene.h"
#include "game/run_choice.h"
#include "game/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/window_input.h"
#include "platform/render/window_system.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/interface_system.h"
#include "progress/desktop_settings.h"
#include "progress/menu_new.h"
#include "progress/settings_page.h"
#include "runner/leveltarget.h"
#include "runner/player.h"
#include "services/analytics_singleton.h"
#include "tests/content/drawn_game.h"

namespace lr {
namespace {

// The game in a window with its events polled, as the program runs it: SDL events pushed
// onto the queue go the way a real controller's or keyboard's go.
class DesktopDrawTest : public DrawnGame {
protected:
    void bootPolled(const std::string& scene) {
        boot(scene);
        if (HasFatalFailure()) return;
        engine_->addSystem(std::make_unique<WindowSystem>(*engine_, *window_));
        windowInput_ = std::make_unique<WindowInput>(*window_, input(), engine_->log());
        // As the program does for --window: the stored size (1280x720 at first) would
        // otherwise turn the portrait window round.
        DesktopSettings::Instance(*engine_).holdWindow({GetParam().width, GetParam().height});
    }
    void TearDown() override {
        windowInput_.reset();
        DrawnGame::TearDown();
    }
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // A press and a release of a controller button, a frame apart.
    void padButton(Uint8 button) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = button;
        push(e);
        seconds(0.05);
        e.type = SDL_CONTROLLERBUTTONUP;
        push(e);
        seconds(0.05);
    }
    MenuKeyFocus& focus() { return *engine_->findObjectOfType<MenuKeyFocus>(); }

    std::unique_ptr<WindowInput> windowInput_;
};

// A controller's story needs one shape; the page is looked at in both.
class ControllerDrawTest : public DesktopDrawTest {};

TEST_P(ControllerDrawTest, AControllerWalksTheMenuFocusPressesWithAAndGoesBackWithB) {
    bootPolled("Menu");
    seconds(3);
    padButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_NE(focus().focused(), nullptr) << "the D-pad put the ring on a button";
    EXPECT_EQ(focus().focused()->name(), "Menuplay");
    padButton(SDL_CONTROLLER_BUTTON_A);
    seconds(2.5);
    Menu_New& menu = *engine_->findObjectOfType<Menu_New>();
    ASSERT_EQ(menu.menuState(), "selChar") << "A pressed PLAY";
    padButton(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(menu.menuState(), "menu") << "B went back";
}

TEST_P(ControllerDrawTest, AControllerSteersTheRiderAndUnpluggingItPausesTheRun) {
    {
        // A player who has seen the tutorial: its first gesture would otherwise be an up.
        Log log;
        KeyValueStore(KeyValueStore::fileIn(dataDir_), log)
            .setText(SavedKeys::HelpShownKey, "true");
    }
    RunChoice::Ismultiplayer = false;  // a single run, whatever a menu before it chose
    bootPolled(kRunSceneName);
    seconds(9);  // past the opening, when the rider takes moves
    Player* rider = Player::Mee;
    ASSERT_NE(rider, nullptr);
    ASSERT_FALSE(rider->Isintro);
    const int lane = rider->Index;
    padButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    seconds(0.5);
    EXPECT_EQ(rider->Index, lane - 1) << "the D-pad changed lanes";

    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    stick.caxis.value = 32000;
    push(stick);
    seconds(0.1);
    stick.caxis.value = 0;
    push(stick);
    seconds(0.5);
    EXPECT_EQ(rider->Index, lane) << "the stick changed lanes back";
    ASSERT_NE(engine_->timeScale(), 0);

    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 0;
    push(removed);
    seconds(0.1);
    EXPECT_EQ(engine_->timeScale(), 0) << "the run waits for its player";
    Leveltarget* hud = engine_->findObjectOfType<Leveltarget>();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->Pauseobj);
    EXPECT_TRUE(hud->Pauseobj->activeSelf()) << "with the pause panel showing";
    padButton(SDL_CONTROLLER_BUTTON_START);
    EXPECT_NE(engine_->timeScale(), 0) << "Start resumes";
}

// The page at both shapes: every row inside the screen, nothing cut off. The pictures are
// the ones the README's screenshots come from (LR_SHOT_DIR).
TEST_P(DesktopDrawTest, TheSettingsPageFitsTheScreenAtBothShapes) {
    bootPolled("Menu");
    seconds(3);
    tap("Menuplay");
    seconds(2.5);
    tap("UpgradeSettings");
    seconds(1.5);
    tap("Settingsmore");
    seconds(0.2);
    ASSERT_TRUE(SettingsPage::mee && SettingsPage::mee->isOpen());
    shot("settings_page");
    const InterfaceSystem& ui = *engine_->system<InterfaceSystem>();
    int buttons = 0;
    for (const GuiItem& item : ui.lastPass()) {
        if (item.kind != GuiItemKind::Button) continue;
        ++buttons;
        EXPECT_GE(item.rect.x, 0) << item.text;
        EXPECT_GE(item.rect.y, 0) << item.text;
        EXPECT_LE(item.rect.x + item.rect.width, GetParam().width) << item.text;
        EXPECT_LE(item.rect.y + item.rect.height, GetParam().height) << item.text;
    }
    // Two steppers' worth for six rows, the display and analytics toggles, five keys and the
    // last two.
    EXPECT_EQ(buttons, 6 * 2 + 1 + (AnalyticsSingleton::instance ? 1 : 0) + 5 + 2);
    // Walked by the keyboard too: the ring shows on the page.
    pressKey(Key::Down);
    ASSERT_NE(ui.focusedItem(), nullptr);
    shot("settings_page_focus");
}

INSTANTIATE_TEST_SUITE_P(Landscape, ControllerDrawTest, ::testing::Values(Screen{1280, 720}),
                         DrawnGame::screenName);
INSTANTIATE_TEST_SUITE_P(Screens, DesktopDrawTest,
                         ::testing::Values(Screen{1280, 720}, Screen{720, 1280}),
                         DrawnGame::screenName);

}  // namespace
}  // namespace lr
