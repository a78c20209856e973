/*
 * Builds the board store: a row of ten boards on show, the controls around it and a stall that
 * sells power-ups. The Boardupgrade component is created first, and the builders then hand it the
 * objects it works with. Once everything exists, the groups are pinned to anchors of the screen,
 * mostly by looking them up by name, so object names are part of the wiring. Positive x lies on
 * the left of the screen here, while inside a facing group x runs to the right and a smaller z is
 * nearer the viewer.
 */
#include "content/scenes/upgrade_scene.h"

#include <string>

#include "content/menu/menu_autopilot.h"
#include "content/menu/menu_backdrop.h"
#include "content/menu/menu_services.h"
#include "content/menu/menu_sprites.h"
#include "content/menu/menu_widgets.h"
#include "content/prefabs/board_models.h"
#include "content/track/run_art.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture_builder.h"
#include "progress/boardupgrade.h"

namespace lr {

namespace {

namespace w = menu_widgets;

constexpr float kFloorY = -1.82f;
// The row stands well behind the interface, so the neighbours of the board in focus peek in
// at the screen's sides.
constexpr float kRowZ = -6.0f;
constexpr float kBoardScale = 1.3f;

const glm::vec4 kPink{1.0f, 0.25f, 0.6f, 0.95f};
const glm::vec4 kCyan{0.1f, 0.75f, 0.95f, 0.95f};
const glm::vec4 kGreen{0.2f, 0.75f, 0.35f, 0.95f};
const glm::vec4 kDark{0.1f, 0.1f, 0.2f, 0.85f};
const glm::vec4 kGoldText{1.0f, 0.85f, 0.2f, 1};
const glm::vec4 kWhite{1, 1, 1, 1};

// Fills store.Boards and store.Boardsetup. The pedestal and the row are both children of the
// set-up object, so moving it moves them together.
void buildBoardRow(Engine& engine, Boardupgrade& store) {
    GameObject& setup = engine.createObject("Boardsetup");
    GameObject& stand = engine.createObject("Pedestal");
    stand.transform().setParent(&setup.transform(), false);
    // Half of the 0.7 height is added to the floor level, which centres the pedestal at -1.47 so
    // that it stands on the floor instead of sinking into it.
    stand.transform().setLocalPosition({0, kFloorY + 0.35f, kRowZ});
    stand.transform().setLocalScale({4.2f, 0.7f, 2.2f});
    stand.addComponent<MeshRenderer>(RunArt::get().cylinder,
                                     RunArt::flat({0.2f, 0.85f, 0.95f, 1}, "pedestal"));
    GameObject& row = engine.createObject("Boards");
    row.transform().setParent(&setup.transform(), false);
    row.transform().setLocalPosition({0, -0.7f, kRowZ});
    // Board numbers start at 1 but the positions table at 0, hence n - 1. The position is negated
    // because positive x is on the screen's left, so rising positions run to the right, towards
    // the Next button.
    for (int n = 1; n <= 10; ++n) {
        GameObject& board = buildBoardModel(engine, row, n);
        board.transform().setLocalPosition(
            {-Boardupgrade::boardPositions[static_cast<std::size_t>(n - 1)], 0, 0});
        // Tipped towards the camera, so the deck's pattern shows.
        board.transform().setLocalEulerAngles({30, 0, 6});
        board.transform().setLocalScale(glm::vec3(kBoardScale));
    }
    store.Boards = row;
    store.Boardsetup = setup;
}

// Creates the controls at their design positions and stores those the component needs to reach
// directly. The buttons are not stored, so their names are the only handle this code leaves on
// them.
void buildControls(Engine& engine, Boardupgrade& store) {
    const MenuSprites& sprites = MenuSprites::get();
    // Zero width and height make a control invisible while it stays active and can still be found
    // by name, which pinGroups relies on. Setting it inactive instead would be a different state
    // from the one the opening scales up.
    const glm::vec3 hidden{0, 0, 1};
    GameObject& plate =
        w::panel(engine, nullptr, "Boardnameobj", {0, 1.12f, -0.03f}, {1.5f, 0.26f}, kDark);
    plate.transform().setLocalScale(hidden);
    store.Boardnameobj = plate;
    // Built large: the store's opening scales it to 0.15.
    GameObject& name = w::text(engine, nullptr, "Boardname", "", {0, 1.12f, 0}, 1.5f, kWhite);
    // At the opening's scale of 0.15 the 1.5 text comes out 0.225 high, which fits the plate's
    // 0.26.
    name.transform().setLocalScale(hidden);
    store.Boardname = name;
    w::button(engine, nullptr,
              {.name = "Previous",
               .label = "<",
               .at = {1.9f, -0.25f, 0},
               .size = {0.5f, 0.5f},
               .colour = kCyan,
               .labelSize = 0.4f,
               .scale = hidden});
    w::button(engine, nullptr,
              {.name = "Next",
               .label = ">",
               .at = {-1.9f, -0.25f, 0},
               .size = {0.5f, 0.5f},
               .colour = kCyan,
               .labelSize = 0.4f,
               .scale = hidden});
    w::button(engine, nullptr,
              {.name = "Buy",
               .at = {0, -1.0f, 0},
               .size = {0.7f, 0.42f},
               .colour = kGreen,
               .spriteSize = 0.34f,
               .scale = hidden});
    // The price and coin groups are not given the hidden scale, so they show from the start, with
    // "0" as a placeholder figure.
    GameObject& price = w::facing(engine, nullptr, "Cashgroup", {0.9f, -1.0f, 0});
    w::picture(engine, &price, "priceIcon", {-0.25f, 0, 0}, 0.2f, sprites.coin);
    store.Cashtext = w::text(engine, &price, "Cashtext", "0", {0.12f, 0, 0}, 0.18f, kGoldText);
    GameObject& coins = w::facing(engine, nullptr, "Coinsgroup", {2.0f, 1.2f, 0});
    w::panel(engine, &coins, "coinsPanel", {0.35f, 0, 0.02f}, {1.3f, 0.32f}, kDark);
    w::picture(engine, &coins, "coinIcon", {-0.15f, 0, -0.01f}, 0.24f, sprites.coin);
    store.Storecash =
        w::text(engine, &coins, "Storecash", "0", {0.45f, 0, -0.01f}, 0.2f, kGoldText);
    w::button(engine, nullptr,
              {.name = "Back",
               .label = "BACK",
               .at = {2.1f, -1.15f, 0},
               .size = {0.9f, 0.36f},
               .colour = kPink,
               .labelSize = 0.2f,
               .scale = hidden});
    w::button(engine, nullptr,
              {.name = "Stall",
               .label = "UPGRADES",
               .at = {-2.0f, -1.15f, 0},
               .size = {1.2f, 0.4f},
               .colour = kPink,
               .labelSize = 0.17f,
               .scale = hidden});
}

// The stall stands a little low and its panel stops short of the coin counter's row, so
// the coins to spend stay in view while spending them.
constexpr float kStallY = -0.12f;
// With the two offsets, the panel's top is at -0.12 - 0.075 + 1.125 = 0.93, while the coin
// counter's panel reaches down to 1.2 - 0.16 = 1.04. Making the stall taller or raising it soon
// closes that gap of 0.11.
constexpr glm::vec2 kStallSize{3.0f, 2.25f};
constexpr float kStallPanelY = -0.075f;
// The buy buttons and the close button are placed from this edge at 1.5, and both end at 1.44:
// 1.05 + 0.39 and 1.28 + 0.16.
constexpr float kStallRight = kStallSize.x / 2;
constexpr float kStallTitleY = 0.84f;
constexpr float kFirstRowY = 0.5f;
// Buttons 0.32 high leave gaps of 0.04. The fifth row lies at 0.5 - 4 * 0.36 = -0.94, so its
// button ends at -1.1, above the panel's lower edge at -1.2; a sixth row would not fit.
constexpr float kRowStep = 0.36f;

// Title and icon of one row. Rows are matched to Boardupgrade::powerUps by index alone, so both
// lists must keep the same order and this one needs an entry for each power-up.
struct StallRow {
    const char* title;
    IconShape icon;
};
// Each power-up's picture is the thing itself.
constexpr StallRow kStallRows[] = {{"MAGNET", IconShape::Horseshoe},
                                   {"ROCKET", IconShape::ArrowUp},
                                   {"KEY", IconShape::Key},
                                   {"SHIELD", IconShape::Shield},
                                   {"DOUBLE", IconShape::TwoDiscs}};

// Builds one line of the stall in its level 0 look. The next-level text, the bars and the buy
// button take their object names from the power-up's entry, so these must stay in step with
// Boardupgrade.
void buildStallRow(Engine& engine, GameObject& stall, std::size_t i) {
    const MenuSprites& sprites = MenuSprites::get();
    const Boardupgrade::PowerUp& p = Boardupgrade::powerUps[i];
    const StallRow& row = kStallRows[i];
    const float y = kFirstRowY - kRowStep * static_cast<float>(i);
    // The icon is drawn in plain white so that the gold tint alone decides its colour.
    w::picture(engine, &stall, "icon", {-1.22f, y, -0.02f}, 0.28f,
               w::sprite(row.title, TextureBuilder::icon(row.icon, 96, {255, 255, 255, 255}),
                         {1, 0.8f, 0.3f, 1}));
    w::text(engine, &stall, "title", row.title, {-0.66f, y + 0.06f, -0.02f}, 0.14f, kWhite);
    w::text(engine, &stall, p.nextLine, Boardupgrade::nextLevelText(0), {-0.66f, y - 0.1f, -0.02f},
            0.075f, {0.8f, 0.85f, 1, 1});
    GameObject& bars =
        w::picture(engine, &stall, p.display, {0.16f, y, -0.02f}, 0.2f, sprites.levelBars[0]);
    // The picture helper takes a single size, so the wide shape of the level bars is set on the
    // renderer afterwards.
    bars.getComponent<SpriteRenderer>()->size = {0.6f, 0.16f};
    w::button(engine, &stall,
              {.name = p.buyButton,
               .label = "5000",
               .at = {kStallRight - 0.45f, y, 0},
               .size = {0.78f, 0.32f},
               .colour = kCyan,
               .labelSize = 0.13f,
               .spriteAt = {-0.26f, 0},
               .spriteSize = 0.22f});
}

void buildStall(Engine& engine, Boardupgrade& store) {
    // Starts at x = -7, far past the controls, which lie within about 2 of the middle, so the
    // stall begins off to the right. Its z of 0.3 puts it in front of the interface.
    GameObject& stall = w::facing(engine, nullptr, "Stallobj", {-7, kStallY, 0.3f});
    w::panel(engine, &stall, "stallPanel", {0, kStallPanelY, 0.03f}, kStallSize,
             {0.12f, 0.1f, 0.25f, 1});
    w::text(engine, &stall, "stallTitle", "POWER-UPS", {0, kStallTitleY, -0.02f}, 0.2f, kWhite);
    w::button(engine, &stall,
              {.name = "Close",
               .label = "X",
               .at = {kStallRight - 0.22f, kStallTitleY, 0},
               .size = {0.32f, 0.32f},
               .colour = kPink,
               .labelSize = 0.2f});
    for (std::size_t i = 0; i < Boardupgrade::powerUps.size(); ++i) buildStallRow(engine, stall, i);
    store.Stallobj = stall;
}

// The banner hangs under the pop-up's slide-in spot, so it comes to rest under the board's
// name plate and the coins, which it would otherwise cover.
void buildNoCash(Engine& engine) {
    w::noCashPopup(engine, 1.5f, -0.45f);
}

// Every group hangs from its anchor of the screen (content/menu/menu_layout.h), so the
// design above fits every shape.
void pinGroups(Engine& engine, Boardupgrade& store) {
    namespace layout = menu_layout;
    // Makes one anchor frame and pins the named objects to it. A name that isn't found is skipped
    // silently, so after renaming a control its entry here must change too, or it stays at its
    // design position.
    const auto pinAll = [&engine](const char* frameName, const layout::AnchorRule& rule,
                                  std::initializer_list<const char*> names) {
        GameObject& frame = w::anchorFrame(engine, frameName, rule);
        for (const char* name : names)
            if (GameObject* o = engine.find(name)) w::pin(frame, *o);
    };
    // The plate and the name share a frame, so the text stays on its plate on every screen shape.
    pinAll("nameFrame", layout::kStoreName, {"Boardnameobj", "Boardname"});
    pinAll("middleFrame", layout::kMiddle, {"No Cash"});
    pinAll("leftFrame", layout::kStoreLeft, {"Previous"});
    pinAll("rightFrame", layout::kStoreRight, {"Next"});
    pinAll("buyFrame", layout::kStoreBuy, {"Buy"});
    pinAll("priceFrame", layout::kStorePrice, {"Cashgroup"});
    pinAll("topLeftFrame", layout::kTopLeft, {"Coinsgroup"});
    pinAll("bottomLeftFrame", layout::kBottomLeft, {"Back"});
    pinAll("bottomRightFrame", layout::kBottomRight, {"Stall"});
    GameObject& stall = w::anchorFrame(engine, "stallFrame", layout::kStall);
    // Pinned through the store's reference, which buildStall must have set before this runs.
    w::pin(stall, *store.Stallobj);
}

// The order matters: the component comes before the builders that fill its fields, and pinning
// comes after all of them, since it can only find objects that already exist.
void buildStore(Engine& engine, const ContentConfig& config) {
    ensureMenuSystems(engine);
    ensureMatchManager(engine);
    w::buildRig(engine, {0.08f, 0.15f, 0.35f, 1}, {0.3f, 0.75f, 0.85f, 1});
    buildMenuBackdrop(engine, kFloorY);
    GameObject& controller = engine.createObject("Boardupgrade");
    auto& store = controller.addComponent<Boardupgrade>();
    const MenuSprites& sprites = MenuSprites::get();
    store.Textures = sprites.levelBars;
    store.Mnumber = sprites.levelBadges;
    store.Lock1 = sprites.lock1;
    store.Unlock = sprites.unlock1;
    buildBoardRow(engine, store);
    buildControls(engine, store);
    buildStall(engine, store);
    buildNoCash(engine);
    pinGroups(engine, store);
    if (config.autoplay) ensureMenuAutopilot(engine);
}

}  // namespace

void registerUpgradeScene(Engine& engine, const ContentConfig& config) {
    engine.scenes().add({kUpgradeSceneName, -1, [config](Engine& e) { buildStore(e, config); }});
}

}  // namespace lr
