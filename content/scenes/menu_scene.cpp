#include "content/scenes/menu_scene.h"

#include <array>
#include <string>

#include "content/menu/idle_poses.h"
#include "content/menu/menu_autopilot.h"
#include "content/menu/menu_backdrop.h"
#include "content/menu/menu_music.h"
#include "content/menu/menu_services.h"
#include "content/menu/menu_sprites.h"
#include "content/menu/menu_widgets.h"
#include "content/menu/mission_line.h"
#include "content/menu/rest_hider.h"
#include "content/menu/scene_button.h"
#include "content/prefabs/rider_looks.h"
#include "content/services/service_objects.h"
#include "content/track/run_art.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "presentation/menu_objects.h"
#include "presentation/pingpong.h"
#include "progress/menu_new.h"
#include "progress/menuanimchange.h"
#include "progress/settings_page.h"
#include "services/dummy.h"
#include "services/moregames_btn.h"
#include "services/privacy_open.h"

namespace lr {

namespace {

namespace w = menu_widgets;

// Where the riders' feet are while the title shows (the group at y 0.8) and the floor under
// them.
constexpr float kFloorY = -1.82f;
// A rider look is built at street size; on the stand it is shown at half that.
constexpr float kRiderScale = 0.48f;
// The look hangs this far below its slot, so a slot at y -1.4 in the group stands the rider
// on the floor.
constexpr float kLookDrop = -1.2f;

const glm::vec4 kPink{1.0f, 0.25f, 0.6f, 0.95f};
const glm::vec4 kCyan{0.1f, 0.75f, 0.95f, 0.95f};
const glm::vec4 kGreen{0.2f, 0.75f, 0.35f, 0.95f};
const glm::vec4 kDark{0.1f, 0.1f, 0.2f, 0.85f};
const glm::vec4 kGoldText{1.0f, 0.85f, 0.2f, 1};
const glm::vec4 kWhite{1, 1, 1, 1};

/// A stand under the rider's board. While the title shows, the rider stands 0.4 lower than in
/// the carousel: the stand is then sunk into the floor, and it rises with the rider.
void buildPedestal(Engine& engine, GameObject& slot) {
    GameObject& pedestal = engine.createObject("Pedestal");
    pedestal.transform().setParent(&slot.transform(), false);
    pedestal.transform().setLocalPosition({0, kLookDrop - 0.2f, 0});
    pedestal.transform().setLocalScale({1.5f, 0.4f, 1.5f});
    pedestal.addComponent<MeshRenderer>(RunArt::get().cylinder,
                                        RunArt::flat({0.3f, 0.3f, 0.42f, 1}, "pedestal"));
}

void buildRiders(Engine& engine, Menu_New& menu) {
    // Starts off to the left of the screen; the title's opening slides it in.
    GameObject& group = engine.createObject("menuPlayers");
    group.transform().setPosition({9, 0.8f, -1});
    menu.menuPlayers = group;
    for (int i = 0; i < 10; ++i) {
        GameObject& slot = engine.createObject("Player" + std::to_string(i + 1));
        slot.transform().setParent(&group.transform(), false);
        slot.transform().setLocalPosition({i == 0 ? -3.0f : -9.0f, -1.4f, -4});
        GameObject& stand = engine.createObject("Stand");
        stand.transform().setParent(&slot.transform(), false);
        stand.transform().setLocalPosition({0, kLookDrop, 0});
        // Three-quarters on, so the board and the rider's side both show.
        stand.transform().setLocalEulerAngles({0, 150, 0});
        stand.transform().setLocalScale(glm::vec3(kRiderScale));
        RiderLook look = buildRiderLook(engine, stand, i);
        buildPedestal(engine, slot);
        auto& idle = slot.addComponent<Menuanimchange>();
        idle.riderAnimator = look.rider;
        idle.boardAnimator = look.board;
        auto& poses = slot.addComponent<IdlePoses>();
        poses.rider = look.rider;
        poses.board = look.board;
        poses.declare();
        slot.setActive(i == 0);
        menu.Players.emplace_back(slot);
    }
}

// Under the chosen rider's stand, then under its neighbours as the carousel lines them up
// (next, previous, the one after next, the one before previous).
constexpr std::array<float, 5> kMarkerX{
    1.6f, 1.6f - Menu_New::kSlotSpacing, 1.6f + Menu_New::kSlotSpacing,
    1.6f - 2 * Menu_New::kSlotSpacing, 1.6f + 2 * Menu_New::kSlotSpacing};

void buildMarkers(Engine& engine, Menu_New& menu) {
    // The first marks the stand of the rider in focus; the others are the floor lights of the
    // carousel, lit while it is open.
    auto glow = MeshBuilder::cylinder(0.5f, 0.04f, 32);
    for (int i = 0; i < 5; ++i) {
        GameObject& marker = engine.createObject("selectPlayer" + std::to_string(i + 1));
        const float x = kMarkerX[static_cast<std::size_t>(i)];
        marker.transform().setPosition({x, kFloorY + 0.42f, -4.5f});
        marker.transform().setLocalScale(i == 0 ? glm::vec3(2.2f, 1, 2.2f)
                                                : glm::vec3(1.1f, 1, 1.1f));
        const glm::vec4 colour =
            i == 0 ? glm::vec4(0.1f, 0.95f, 1, 1) : glm::vec4(1, 0.2f, 0.65f, 1);
        marker.addComponent<MeshRenderer>(glow, RunArt::flat(colour, "marker")).material().lit =
            false;
        menu.selectPlayers[static_cast<std::size_t>(i)] = marker;
    }
}

// Under PLAY and the straight course, part of PLAY, so it grows in and goes away with it.
void buildLevelsButton(Engine& engine, GameObject& play) {
    GameObject& levels = w::button(engine, &play,
                                   {.name = "MenuLevels",
                                    .label = "LEVELS",
                                    .at = {0, -1.62f, 0},
                                    .size = {2.0f, 0.36f},
                                    .colour = kCyan,
                                    .labelSize = 0.22f});
    levels.addComponent<SceneButton>().scene = "LevelMenu";
}

void buildTitle(Engine& engine, Menu_New& menu) {
    GameObject& title = w::text(engine, nullptr, "menuTitle", "LANERIDER", {-1.1f, 0.75f, 0}, 0.5f,
                                {0.15f, 0.95f, 1, 1});
    title.transform().setLocalScale({0, 0, 1});
    menu.menuTitle = title;
    menu.menuPlay = w::button(engine, nullptr,
                              {.name = "Menuplay",
                               .label = "PLAY",
                               .at = {-1.05f, -0.25f, 0},
                               .size = {2.0f, 0.8f},
                               .colour = kPink,
                               .labelSize = 0.5f,
                               .scale = {0, 0, 1}});
    buildMissionLine(engine, *menu.menuPlay);
    // The straight endless course, under Play and its mission so it comes and goes with them.
    w::button(engine, menu.menuPlay.get(),
              {.name = "Straightcourse",
               .label = "STRAIGHT COURSE",
               .at = {0, -1.2f, 0},
               .size = {2.0f, 0.36f},
               .colour = kCyan,
               .labelSize = 0.17f});
    buildLevelsButton(engine, *menu.menuPlay);
    // Races, under the levels: under Play too, so it comes and goes with it.
    w::button(engine, menu.menuPlay.get(),
              {.name = "Menurace",
               .label = "RACE",
               .at = {0, -2.04f, 0},
               .size = {2.0f, 0.36f},
               .colour = kGreen,
               .labelSize = 0.17f});
    // PLAY's caption breathes, so the first thing to tap stands out; the button itself keeps
    // still for its press feedback and the screen's own motion.
    for (Transform* child : menu.menuPlay->transform().children()) {
        if (child->gameObject().name() == "label") child->gameObject().addComponent<Pingpong>();
    }
    // Under the title, so it goes and comes back with it.
    GameObject& tagline = w::panel(engine, &title, "Fblogin", {0, -0.62f, 0.02f}, {2.5f, 0.3f},
                                   {0.05f, 0.05f, 0.12f, 0.8f});
    w::text(engine, &tagline, "tagline", "ride the endless street", {0, 0, -0.03f}, 0.17f, kWhite);
    tagline.transform().setLocalScale({0, 0, 1});
    menu.Fblogin = tagline;
}

void buildCoinsAndPrice(Engine& engine, Menu_New& menu) {
    const MenuSprites& sprites = MenuSprites::get();
    // Both wait off screen: the coins to the left, the price below.
    GameObject& coins = w::facing(engine, nullptr, "Storegrp", {5, 1.18f, 0});
    w::panel(engine, &coins, "coinsPanel", {0.35f, 0, 0.02f}, {1.3f, 0.32f}, kDark);
    w::picture(engine, &coins, "coinIcon", {-0.15f, 0, -0.01f}, 0.24f, sprites.coin);
    menu.Storecash = w::text(engine, &coins, "Storecash", "0", {0.45f, 0, -0.01f}, 0.2f, kGoldText);
    menu.Storegrp = coins;

    GameObject& price = w::facing(engine, nullptr, "Charcostgrp", {0.75f, -2, 0});
    w::picture(engine, &price, "priceIcon", {-0.3f, -1.22f, -0.01f}, 0.18f, sprites.coin);
    menu.Charactercash =
        w::text(engine, &price, "Charactercash", "0", {0.05f, -1.22f, -0.01f}, 0.16f, kGoldText);
    price.addComponent<RestHider>().restAt = -2;
    menu.Charcostgrp = price;
}

// The carousel's controls stand in one row under the chosen rider's feet, the arrows either
// side of the confirm button: over the riders, ">" sat on the next rider's chest and the
// confirm button hid the chosen one's legs.
constexpr float kControlsX = 0.75f;
constexpr float kControlsY = -0.95f;
constexpr float kArrowGap = 0.72f;

void buildSelectionControls(Engine& engine, Menu_New& menu) {
    const glm::vec3 hidden{0, 0, 1};
    menu.UpgradePrevious = w::button(engine, nullptr,
                                     {.name = "UpgradePrevious",
                                      .label = "<",
                                      .at = {kControlsX + kArrowGap, kControlsY, 0},
                                      .size = {0.5f, 0.5f},
                                      .colour = kCyan,
                                      .labelSize = 0.4f,
                                      .scale = hidden});
    menu.UpgradeNext = w::button(engine, nullptr,
                                 {.name = "UpgradeNext",
                                  .label = ">",
                                  .at = {kControlsX - kArrowGap, kControlsY, 0},
                                  .size = {0.5f, 0.5f},
                                  .colour = kCyan,
                                  .labelSize = 0.4f,
                                  .scale = hidden});
    menu.UpgradeBuy = w::button(engine, nullptr,
                                {.name = "UpgradeBuy",
                                 .at = {kControlsX, kControlsY, 0},
                                 .size = {0.5f, 0.36f},
                                 .colour = kGreen,
                                 .spriteSize = 0.3f,
                                 .scale = hidden});
    GameObject& plate =
        w::panel(engine, nullptr, "UpgradeName", {0.75f, 0.72f, -0.03f}, {1.5f, 0.3f}, kDark);
    plate.transform().setLocalScale(hidden);
    menu.UpgradeName = plate;
    // Built at ten times its shown size: the carousel's opening scales it to 0.1.
    GameObject& name = w::text(engine, nullptr, "Chractername", Menu_New::characterNames[1],
                               {0.75f, 0.72f, 0}, 2.0f, kWhite);
    name.transform().setLocalScale(hidden);
    menu.Chractername = name;
    menu.UpgradeSettings = w::button(engine, nullptr,
                                     {.name = "UpgradeSettings",
                                      .label = "SET",
                                      .at = {-2.25f, 1.15f, 0},
                                      .size = {1.0f, 0.6f},
                                      .colour = kDark,
                                      .labelSize = 0.3f,
                                      .scale = hidden});
    menu.upgradeBack = w::button(engine, nullptr,
                                 {.name = "upgradeBack",
                                  .label = "BACK",
                                  .at = {2.2f, -1.15f, 0},
                                  .size = {0.9f, 0.36f},
                                  .colour = kPink,
                                  .labelSize = 0.2f,
                                  .scale = hidden});
}

// The settings' rows, top down, this far apart: the panel then stays inside the part of the
// view its depth (0.6 towards the camera) leaves, 1.24 above and below the centre.
constexpr float kSettingsRowStep = 0.38f;

/// PRIVACY opens the policy page; SHARE copies the game's page to the clipboard.
void buildPrivacyAndShare(Engine& engine, GameObject& group, const ContentConfig& config, float y) {
    GameObject& privacy = w::button(engine, &group,
                                    {.name = "PrivacyPolicy",
                                     .label = "PRIVACY",
                                     .at = {0.42f, y, 0},
                                     .size = {0.76f, 0.28f},
                                     .colour = kDark,
                                     .labelSize = 0.13f});
    privacy.addComponent<PrivacyOpen>().privacyAddress = config.privacyAddress;
    GameObject& share = w::button(engine, &group,
                                  {.name = "ShareGame",
                                   .label = "SHARE",
                                   .at = {-0.42f, y, 0},
                                   .size = {0.76f, 0.28f},
                                   .colour = kDark,
                                   .labelSize = 0.13f});
    share.addComponent<dummy>();
}

void buildSettings(Engine& engine, Menu_New& menu, const ContentConfig& config) {
    const MenuSprites& sprites = MenuSprites::get();
    // Behind the settings panel however small a wide screen shrinks it (to 0.6 of its size,
    // which brings it to 0.36 towards the camera): at 0.4 it dimmed the panel on 16:9.
    GameObject& blur =
        w::panel(engine, nullptr, "blurBoard", {0, 0, 0.2f}, {12, 8}, {0.02f, 0.02f, 0.08f, 0.6f});
    menu.blurBoard = blur;
    // Waits above the screen until the settings button brings it down.
    GameObject& group = w::facing(engine, nullptr, "settingsGroup", {0, 10, 0.6f});
    w::panel(engine, &group, "settingsPanel", {0, 0, 0.03f}, {2.4f, 2.4f}, {0.12f, 0.1f, 0.25f, 1});
    w::text(engine, &group, "settingsTitle", "SETTINGS", {0, 0.98f, -0.02f}, 0.24f, kWhite);
    float y = 0.58f;
    GameObject& sound = w::button(engine, &group,
                                  {.name = "Soundoff",
                                   .label = "MUSIC",
                                   .at = {0, y, 0},
                                   .size = {1.6f, 0.34f},
                                   .colour = kCyan,
                                   .labelSize = 0.17f,
                                   .spriteAt = {-0.55f, 0},
                                   .spriteSize = 0.28f});
    putSprite(sound, sprites.unmute);
    y -= kSettingsRowStep;
    // The label is set from the player's stored choice when the menu starts.
    menu.analyticsSwitch = w::button(engine, &group,
                                     {.name = "AnalyticsSwitch",
                                      .label = "ANALYTICS: ON",
                                      .at = {0, y, 0},
                                      .size = {1.6f, 0.3f},
                                      .colour = kDark,
                                      .labelSize = 0.14f});
    y -= kSettingsRowStep;
    // Without a page to open, a MORE GAMES button would be a promise nothing keeps.
    if (!config.moreGamesAddress.empty()) {
        w::button(engine, &group,
                  {.name = "Moregames",
                   .label = "MORE GAMES",
                   .at = {0, y, 0},
                   .size = {1.6f, 0.3f},
                   .colour = kGreen,
                   .labelSize = 0.16f})
            .addComponent<moregamesBtn>();
        y -= kSettingsRowStep;
    }
    buildPrivacyAndShare(engine, group, config, y);
    y -= kSettingsRowStep;
    // Volumes, display, keys: everything a desktop player expects to set, on its own page.
    // It shares the bottom row with CLOSE: the panel has no height left for another row.
    w::button(engine, &group,
              {.name = "Settingsmore",
               .label = "ALL SETTINGS",
               .at = {-0.3f, y, 0},
               .size = {1.0f, 0.3f},
               .colour = kCyan,
               .labelSize = 0.12f});
    w::button(engine, &group,
              {.name = "SettingsClose",
               .label = "CLOSE",
               .at = {0.55f, y, 0},
               .size = {0.5f, 0.3f},
               .colour = kPink,
               .labelSize = 0.15f});
    menu.settingsGroup = group;
    engine.createObject("SettingsPage").addComponent<SettingsPage>();
}

// The banner comes to rest over the name plate of the rider it cannot buy, for its second:
// lower, it covered the riders' heads, and the screen has no free row for it on any shape.
void buildNoCash(Engine& engine) {
    w::noCashPopup(engine, -1.5f, 0.36f);
}

// Every group hangs from its anchor of the screen (content/menu/menu_layout.h), so the
// design above fits every shape.
void pinGroups(Engine& engine, Menu_New& menu) {
    namespace layout = menu_layout;
    GameObject& riders = w::anchorFrame(engine, "ridersFrame", layout::kRiders);
    w::pin(riders, *menu.menuPlayers);
    for (const auto& marker : menu.selectPlayers) w::pin(riders, *marker);
    w::pin(w::anchorFrame(engine, "titleFrame", layout::kTitle), *menu.menuTitle);
    w::pin(w::anchorFrame(engine, "playFrame", layout::kPlay), *menu.menuPlay);
    GameObject& carousel = w::anchorFrame(engine, "carouselFrame", layout::kCarousel);
    for (GameObject* o : {menu.UpgradePrevious.get(), menu.UpgradeNext.get(), menu.UpgradeBuy.get(),
                          menu.UpgradeName.get(), menu.Chractername.get(), menu.Charcostgrp.get()})
        w::pin(carousel, *o);
    w::pin(w::anchorFrame(engine, "topLeftFrame", layout::kTopLeft), *menu.Storegrp);
    w::pin(w::anchorFrame(engine, "topRightFrame", layout::kTopRight), *menu.UpgradeSettings);
    w::pin(w::anchorFrame(engine, "bottomLeftFrame", layout::kBottomLeft), *menu.upgradeBack);
    w::pin(w::anchorFrame(engine, "settingsFrame", layout::kSettings), *menu.settingsGroup);
    if (GameObject* noCash = engine.find("No Cash"))
        w::pin(w::anchorFrame(engine, "middleFrame", layout::kMiddle), *noCash);
}

void buildMenu(Engine& engine, const ContentConfig& config) {
    ensureMenuSystems(engine);
    ensureMatchManager(engine);
    ensureServiceObjects(engine, config);
    w::buildRig(engine, {0.12f, 0.1f, 0.3f, 1}, {0.95f, 0.45f, 0.5f, 1});
    buildMenuBackdrop(engine, kFloorY);
    GameObject& controller = engine.createObject("Menu_New");
    auto& menu = controller.addComponent<Menu_New>();
    const MenuSprites& sprites = MenuSprites::get();
    menu.Locktex = sprites.lock;
    menu.Unlocktex = sprites.unlock;
    menu.Mutetex = sprites.mute;
    menu.Unmutetex = sprites.unmute;
    menu.Menubg = menuMusic();
    menu.moreGamesAddress = config.moreGamesAddress;
    buildRiders(engine, menu);
    buildMarkers(engine, menu);
    buildTitle(engine, menu);
    buildCoinsAndPrice(engine, menu);
    buildSelectionControls(engine, menu);
    buildSettings(engine, menu, config);
    buildNoCash(engine);
    pinGroups(engine, menu);
    if (config.autoplay) ensureMenuAutopilot(engine);
}

}  // namespace

void registerMenuScene(Engine& engine, const ContentConfig& config) {
    engine.scenes().add(
        {kMenuSceneName, kMenuSceneBuildIndex, [config](Engine& e) { buildMenu(e, config); }});
}

}  // namespace lr
