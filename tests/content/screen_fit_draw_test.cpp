#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "game/run_choice.h"
#include "platform/render/drawable.h"
#include "platform/render/mesh.h"
#include "platform/ui/interface_system.h"
#include "platform/ui/screen_layout.h"
#include "progress/menu_new.h"
#include "runner/help_controller.h"
#include "runner/hint_arrow.h"
#include "runner/player.h"
#include "tests/content/drawn_game.h"

namespace lr {
namespace {

using screen_layout::overlap;

// Every menu group, pop-up and hint inside the screen and clear of the others, on the two
// shapes a phone is held in and on the desktop's in-between ones.
class ScreenFitDrawTest : public DrawnGame {
protected:
    // The drawn extent of a named button, panel, picture or text: its mesh's bounds carried
    // into the world.
    std::optional<GuiRect> boxOf(const std::string& name) {
        const GameObject* o = engine_->find(name);
        const Drawable* d = o ? o->getComponent<Drawable>() : nullptr;
        const Mesh* mesh = d ? d->drawMesh() : nullptr;
        if (!mesh) return std::nullopt;
        const glm::mat4 toWorld = o->transform().localToWorldMatrix() * d->meshToLocal();
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 p{corner & 1 ? mesh->boundsMax().x : mesh->boundsMin().x,
                              corner & 2 ? mesh->boundsMax().y : mesh->boundsMin().y,
                              corner & 4 ? mesh->boundsMax().z : mesh->boundsMin().z};
            const glm::vec3 w = toWorld * glm::vec4(p, 1);
            lo = glm::min(lo, w);
            hi = glm::max(hi, w);
        }
        return screenBox((lo + hi) * 0.5f, (hi - lo) * 0.5f);
    }

    // Each named thing shows whole (a few pixels of its rounded rim aside) and covers none of
    // the others.
    void expectApartAndInside(const std::vector<std::string>& names) {
        const Screen s = GetParam();
        const GuiRect screen{-2, -2, static_cast<float>(s.width) + 4,
                             static_cast<float>(s.height) + 4};
        std::vector<std::pair<std::string, GuiRect>> boxes;
        for (const std::string& name : names) {
            const std::optional<GuiRect> b = boxOf(name);
            ASSERT_TRUE(b) << name;
            EXPECT_EQ(screen_layout::keepInside(*b, screen), *b) << name << " is clipped";
            boxes.emplace_back(name, *b);
        }
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b)
                EXPECT_FALSE(overlap(boxes[a].second, boxes[b].second))
                    << boxes[a].first << " and " << boxes[b].first;
    }

    // A panel hides what stands behind it: drawn without its own words, no pixel of it is
    // white (a name's letters once showed through the banner).
    void expectHidesWhatIsBehind(const std::string& panel, const std::string& ownText) {
        const std::optional<GuiRect> b = boxOf(panel);
        GameObject* words = engine_->find(ownText);
        ASSERT_TRUE(b && words) << panel;
        words->setActive(false);
        const Image& image = shot(panel + "_alone");
        words->setActive(true);
        int white = 0;
        for (float y = b->y + b->height * 0.2f; y < b->y + b->height * 0.8f; y += 1)
            for (float x = b->x + b->width * 0.1f; x < b->x + b->width * 0.9f; x += 1) {
                const Rgba8 p = image.at(static_cast<int>(x), static_cast<int>(y));
                if (p.r > 200 && p.g > 200 && p.b > 200) ++white;
            }
        EXPECT_EQ(white, 0) << "something shows through " << panel;
    }

    // A pink BACK button really shows: on a tall screen it hangs below the floor's height,
    // where the floor once hid it.
    void expectShown(const std::string& pinkButton) {
        const std::optional<GuiRect> b = boxOf(pinkButton);
        ASSERT_TRUE(b) << pinkButton;
        const Image& image = shot(pinkButton + "_shown");
        const Rgba8 p = image.at(static_cast<int>(b->x + b->width * 0.12f),
                                 static_cast<int>(b->y + b->height * 0.5f));
        EXPECT_TRUE(p.r > 180 && p.g < 140 && p.b > 90)
            << pinkButton << " is hidden: pixel (" << int(p.r) << ", " << int(p.g) << ", "
            << int(p.b) << ")";
    }
};

TEST_P(ScreenFitDrawTest, TheMenuScreensFitAndNothingCoversAnything) {
    boot("Menu");
    seconds(3);
    shot("fit_menu_title");
    expectApartAndInside({"Fblogin", "Menuplay"});
    // RACE, last under PLAY, once hung off the bottom of a 16:9 screen. The column's slabs
    // stand close enough that their depths meet in perspective, so each is checked alone.
    for (const char* below : {"Missionline", "Straightcourse", "MenuLevels", "Menurace"})
        expectApartAndInside({below});
    const std::optional<GuiRect> title =
        screenBox(engine_->find("menuTitle")->transform().position(), {0.95f, 0.2f, 0.01f});
    ASSERT_TRUE(title);
    EXPECT_FALSE(overlap(*title, *boxOf("Menuplay"))) << "the title over PLAY";

    tap("Menuplay");
    seconds(2.5);
    shot("fit_menu_carousel");
    expectApartAndInside({"coinsPanel", "UpgradeName", "UpgradeSettings", "upgradeBack",
                          "UpgradeNext", "UpgradePrevious", "UpgradeBuy"});
    expectShown("upgradeBack");

    // Rider 2 is for sale and there are no coins: the banner says so over the rider's name,
    // and over no button.
    tap("UpgradeNext");
    seconds(1.5);
    tap("UpgradeBuy");
    seconds(0.6);
    shot("fit_menu_no_cash");
    expectApartAndInside({"noCashPanel", "coinsPanel", "UpgradeNext", "UpgradePrevious",
                          "UpgradeBuy", "upgradeBack", "UpgradeSettings"});
    expectHidesWhatIsBehind("noCashPanel", "noCashText");
    seconds(1.5);

    tap("UpgradeSettings");
    seconds(1.5);
    shot("fit_menu_settings");
    expectApartAndInside({"settingsPanel", "coinsPanel"});
    // The dimming behind the panel once stood in front of it on a 16:9 screen.
    const std::optional<GuiRect> music = boxOf("Soundoff");
    ASSERT_TRUE(music);
    const Rgba8 p = grabber_->image().at(static_cast<int>(music->x + music->width * 0.93f),
                                         static_cast<int>(music->y + music->height * 0.5f));
    EXPECT_TRUE(p.g > 140 && p.b > 190)
        << "MUSIC is dimmed: pixel (" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ")";
}

TEST_P(ScreenFitDrawTest, TheStoreFitsWithItsStallOpenOrShut) {
    boot("Upgrade");
    seconds(2.5);
    shot("fit_store");
    expectApartAndInside({"Boardnameobj", "coinsPanel", "Previous", "Next", "Buy", "priceIcon",
                          "Cashtext", "Back", "Stall"});
    expectShown("Back");
    // Board 2 is for sale and there are no coins.
    tap("Next");
    seconds(1);
    tap("Buy");
    seconds(0.6);
    shot("fit_store_no_cash");
    expectApartAndInside({"noCashPanel", "Boardnameobj", "coinsPanel", "Buy"});
    seconds(1.5);
    tap("Stall");
    seconds(1.5);
    shot("fit_store_stall");
    expectApartAndInside({"stallPanel", "coinsPanel", "Boardnameobj", "Back"});
}

// The first run's hints stood over the rider they teach.
TEST_P(ScreenFitDrawTest, TutorialHintsStandBesideTheRider) {
    RunChoice::Ismultiplayer = false;
    boot("TGame_singleplayer");
    seconds(HelpController::kFirstHintSeconds + 1.2);
    ASSERT_TRUE(HelpController::isHelpOn);
    shot("fit_run_hint");
    const GameObject* hint = engine_->find("helpJump");
    ASSERT_TRUE(hint && hint->activeInHierarchy());
    const auto& arrow = *hint->getComponent<HintArrow>();
    const Screen s = GetParam();
    const glm::vec2 screen(s.width, s.height);
    const std::optional<GuiRect> rider = arrow.riderOnScreen(screen);
    ASSERT_TRUE(rider);
    const GuiRect foot = arrow.footprintBeside(*rider, screen);
    EXPECT_FALSE(overlap(foot, *rider)) << "the hint covers the rider";
    EXPECT_EQ(screen_layout::keepInside(foot, {0, 0, screen.x, screen.y}), foot);
    // The hint was drawn after the pause panel, over it: a paused run shows no hint.
    const InterfaceSystem& ui = *engine_->system<InterfaceSystem>();
    EXPECT_NE(ui.findItem(arrow.caption), nullptr);
    pressKey(Key::P);
    shot("fit_run_pause");
    EXPECT_NE(ui.findItem("PAUSED"), nullptr);
    EXPECT_EQ(ui.findItem(arrow.caption), nullptr) << "the hint over the pause panel";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFitDrawTest,
                         ::testing::Values(Screen{1280, 720}, Screen{720, 1280}, Screen{900, 1200},
                                           Screen{1680, 720}, Screen{1024, 768},
                                           Screen{1600, 1200}),
                         DrawnGame::screenName);

}  // namespace
}  // namespace lr
