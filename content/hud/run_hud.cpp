/*
 * Builds the run's display as a tree of objects under "Leveltarget" and stores them in the fields
 * of the Leveltarget component on its root. The counters, the panels and the tutorial are built in
 * turn, each through part(), which creates, parents and scales one object. The tutorial's hints go
 * to a HelpController instead, and the music clips are set last.
 */
#include "content/hud/run_hud.h"

#include <glm/vec4.hpp>

#include "content/audio/game_clips.h"
#include "platform/core/engine.h"
#include "runner/coineffectspawn.h"
#include "runner/help_controller.h"
#include "runner/hint_arrow.h"
#include "runner/hud_icon.h"
#include "runner/leveltarget.h"

namespace lr {
namespace {

// Creates a named child of `parent`. The scale is local, so a parent at 0 hides its children
// whatever their own scale is. A `scale` of 0 flattens x and y only; z stays 1.
GameObject& part(Engine& engine, GameObject& parent, const char* name, float scale = 1) {
    GameObject& o = engine.createObject(name);
    o.transform().setParent(&parent.transform(), false);
    o.transform().setLocalScale({scale, scale, 1});
    return o;
}

GameObject& icon(Engine& engine, GameObject& parent, const char* name, const char* caption,
                 const glm::vec4& colour) {
    GameObject& o = part(engine, parent, name);
    auto& look = o.addComponent<HudIcon>();
    look.caption = caption;
    look.colour = colour;
    return o;
}

// A flash shows for a second, then hides itself.
GameObject& flash(Engine& engine, GameObject& parent, const char* name, const char* caption,
                  const glm::vec4& colour) {
    GameObject& o = icon(engine, parent, name, caption, colour);
    o.addComponent<coineffectspawn>();
    return o;
}

// A power's icon and its flash share one colour, so the player can connect the two; gold serves
// both messages about lives.
constexpr glm::vec4 kShieldBlue{0.45f, 0.75f, 1.0f, 1};
constexpr glm::vec4 kMagnetRed{1.0f, 0.35f, 0.35f, 1};
constexpr glm::vec4 kDoubleGreen{0.45f, 1.0f, 0.45f, 1};
constexpr glm::vec4 kRocketOrange{1.0f, 0.6f, 0.15f, 1};
constexpr glm::vec4 kKeyGold{1.0f, 0.85f, 0.2f, 1};
constexpr glm::vec4 kLookPink{1.0f, 0.55f, 0.9f, 1};

void buildCounters(Engine& engine, GameObject& hud, Leveltarget& t) {
    t.Playercoinstext = part(engine, hud, "Playercoinstext");
    t.Playerdistancetext = part(engine, hud, "Playerdistancetext");
    t.Pausebutton = part(engine, hud, "Pausebutton");
    t.progressObj = part(engine, hud, "progressObj");
    t.Shieldicon = icon(engine, hud, "Shieldicon", "S", kShieldBlue);
    t.Magneticon = icon(engine, hud, "Magneticon", "M", kMagnetRed);
    t.Doubleicon = icon(engine, hud, "Doubleicon", "2x", kDoubleGreen);
    t.Boostericon = icon(engine, hud, "Boostericon", "R", kRocketOrange);
    // These are icons too, built by the same helper as the four above, with a coineffectspawn
    // added to time them.
    t.Shieldeffect = flash(engine, hud, "Shieldeffect", "SHIELD!", kShieldBlue);
    t.Magneteffect = flash(engine, hud, "Magneteffect", "MAGNET!", kMagnetRed);
    t.Doubleeffect = flash(engine, hud, "Doubleeffect", "DOUBLE COINS!", kDoubleGreen);
    t.Rocketeffect = flash(engine, hud, "Rocketeffect", "ROCKET!", kRocketOrange);
    t.Keyeffect = flash(engine, hud, "Keyeffect", "+1 LIFE", kKeyGold);
    t.Charactereffect = flash(engine, hud, "Charactereffect", "NEW LOOK!", kLookPink);
    t.Liveeffect = flash(engine, hud, "Liveeffect", "SAVED!", kKeyGold);
}

// The offer and the result page hang in "GameOver", which the rider shows at a crash and
// hides again when the run goes on.
void buildPanels(Engine& engine, GameObject& hud, Leveltarget& t) {
    GameObject& over = part(engine, hud, "GameOver");
    t.Bgsprite = part(engine, over, "Bgsprite");
    // Starts at scale 0, so the offer stays out of sight until something scales it up.
    t.Savemeobj = part(engine, over, "Savemeobj", 0);
    // Savemeobj must be assigned before this line, which dereferences it. Lives and Timetext have
    // scale 1 of their own, so they appear and grow together with the offer.
    t.Lives = part(engine, *t.Savemeobj, "Lives");
    t.Timetext = part(engine, *t.Savemeobj, "Timetext");

    t.Bgsprite1 = part(engine, over, "Bgsprite1");
    // The page itself stands at scale 1 while the parts below start at 0, so each of them can be
    // scaled up separately.
    GameObject& page = part(engine, over, "Tryagainobj");
    t.Tryagainobj = page;
    // Each pair ties a Leveltarget field to the name of its object. The first pair is spelled out
    // because the list takes its element type from it; the others convert to that type, so a field
    // added here must have the same type as Rays.
    for (auto [field, name] : {
             std::pair{&Leveltarget::Rays, "Rays"},
             {&Leveltarget::Board, "Board"},
             {&Leveltarget::Facebookbtn, "Facebookbtn"},
             {&Leveltarget::Coinspatch, "Coinspatch"},
             {&Leveltarget::Star1, "Star1"},
             {&Leveltarget::Star2, "Star2"},
             {&Leveltarget::Star3, "Star3"},
             {&Leveltarget::Home, "Home"},
             {&Leveltarget::Replay, "Replay"},
             {&Leveltarget::Achievements, "Achievements"},
             {&Leveltarget::Leaderboard, "Leaderboard"},
             {&Leveltarget::Moregames, "Moregames"},
             {&Leveltarget::Score, "Score"},
             {&Leveltarget::Bestscore, "Bestscore"},
             {&Leveltarget::Distance, "Distance"},
             {&Leveltarget::Collectedcoins, "Collectedcoins"},
         }) {
        t.*field = part(engine, page, name, 0);
    }
    // This and the next object hang from the display's root, not from "GameOver", so hiding that
    // panel does not hide them.
    t.Pauseobj = part(engine, hud, "Pauseobj");
    t.Tryagainbtn = part(engine, hud, "Tryagainbtn", 0);
    // Inactive as well as scaled to 0: showing this button takes both setActive(true) and a larger
    // scale.
    t.Tryagainbtn->setActive(false);
}

// Pixels per 720 of the shorter side: a hint keeps clear of the screen's edges (rounded phone
// corners, notches) and of the rider it teaches, whom it must never cover.
constexpr float kHintSafeMargin = 24;
constexpr float kHintRiderGap = 30;

void buildTutorial(Engine& engine, GameObject& hud) {
    GameObject& help = part(engine, hud, "HelpController");
    auto& controller = help.addComponent<HelpController>();
    // Makes one hint under the HelpController object, with the margins all four share, and returns
    // a Ref to store in the controller's field for that move.
    const auto hint = [&](const char* name, HintArrow::Direction d, const char* caption) {
        GameObject& o = part(engine, help, name);
        auto& arrow = o.addComponent<HintArrow>();
        arrow.direction = d;
        arrow.caption = caption;
        arrow.safeMargin = kHintSafeMargin;
        arrow.riderGap = kHintRiderGap;
        return Ref<GameObject>(o);
    };
    controller.helpJump = hint("helpJump", HintArrow::Direction::Up, "Swipe up");
    controller.helpSlide = hint("helpSlide", HintArrow::Direction::Down, "Swipe down to slide");
    controller.helpRight = hint("helpRight", HintArrow::Direction::Right, "Swipe right");
    controller.helpLeft = hint("helpLeft", HintArrow::Direction::Left, "Swipe left");
}

}  // namespace

Leveltarget& buildRunHud(Engine& engine) {
    GameObject& hud = engine.createObject("Leveltarget");
    // The component comes before the builders because they write the objects they make into its
    // fields.
    auto& target = hud.addComponent<Leveltarget>();
    buildCounters(engine, hud, target);
    buildPanels(engine, hud, target);
    buildTutorial(engine, hud);
    const GameClips& clips = GameClips::get();
    target.Playbg = clips.runMusic;
    target.Triagainsound = clips.resultMusic;
    // The reference is to the component on the root object, so it is good only while that object
    // lives.
    return target;
}

}  // namespace lr
