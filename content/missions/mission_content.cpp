#include "content/missions/mission_content.h"

#include <string>

#include "content/content_config.h"
#include "content/missions/letter_pictures.h"
#include "content/missions/word_display_fit.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture_builder.h"
#include "runner/hud_fade.h"
#include "runner/lettergenerator.h"
#include "runner/missionselection.h"
#include "runner/missiontarget.h"
#include "runner/run_layers.h"

namespace lr {
namespace {

// A completed mission pays 100 coins and 10 more per slot: the first one a player meets
// (slot 10) pays 200, about what a good minute of riding collects, and the last ones pay
// over a thousand, worth the longer targets they may ask for.
constexpr int kRewardBase = 100;
constexpr int kRewardPerSlot = 10;

// The word display hangs one metre in front of the camera, where the view (62 degrees) is
// 0.6 high above the centre. At its rest (local y 0) it sits above the view; dropped to
// -0.48 it shows under the mission strip; at -1.5 it has fallen out below. WordDisplayFit
// keeps that so on every screen shape.
constexpr glm::vec3 kWordAnchor{0, 0.70f, 1.0f};
constexpr float kLetterSize = 0.12f;
constexpr float kLetterSpacing = 0.13f;
constexpr float kPlateMargin = 0.04f;

// Where the letter waits before the first word: away from everything, held still.
constexpr glm::vec3 kLetterParked{-60, 0, -1200};
constexpr float kPickupSize = 3.2f;

GameObject& child(Engine& engine, GameObject& parent, const std::string& name,
                  const glm::vec3& at = glm::vec3(0.0f)) {
    GameObject& o = engine.createObject(name);
    o.transform().setParent(&parent.transform(), false);
    o.transform().setLocalPosition(at);
    return o;
}

// Over everything of the scene: the word is part of the display, not of the street.
void overlay(SpriteRenderer& s) {
    Material& m = s.material();
    m.fog = false;
    m.depthTest = false;
    m.sortOffset = 40;
}

void buildPanels(Engine& engine, GameObject& root, Missiontarget& target) {
    // The panels are drawn by the display from their objects' local y: the mission slides
    // down from above, the completion up from below.
    target.Missiondetailssetup = child(engine, root, "Missiondetailssetup", {0, 1, 0});
    target.Missioncompletobj = child(engine, root, "Missioncompletobj", {0, -1, 0});
    target.MissionNumber = child(engine, *target.Missiondetailssetup, "MissionNumber");
    target.Missiondetails = child(engine, *target.Missiondetailssetup, "Missiondetails");
    target.Missiontext = child(engine, *target.Missioncompletobj, "Missiontext");
    target.Background = child(engine, root, "Background");
    target.Background->addComponent<HudFade>();
    target.Rewardbase = kRewardBase;
    target.Rewardperslot = kRewardPerSlot;
}

GameObject& wordDisplay(Engine& engine, GameObject& anchor, const std::string& word,
                        const std::vector<Lettergenerator::Picture>& pictures) {
    GameObject& board = child(engine, anchor, "Wordbd" + word);
    const float width = kLetterSpacing * static_cast<float>(word.size());
    GameObject& plate = child(engine, board, "Backplate", {0, 0, 0.01f});
    auto& backing = plate.addComponent<SpriteRenderer>(
        TextureBuilder::makeTexture(Image(4, 4, {255, 255, 255, 255})),
        glm::vec2(width + kPlateMargin, kLetterSize + kPlateMargin));
    backing.setColour({0.05f, 0.05f, 0.15f, 0.55f});
    overlay(backing);
    backing.material().sortOffset = 39;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const float x = (static_cast<float>(i) + 0.5f) * kLetterSpacing - width * 0.5f;
        GameObject& letter = child(engine, board, std::string("Char") + word[i], {x, 0, 0});
        auto& sprite = letter.addComponent<SpriteRenderer>();
        sprite.size = {kLetterSize, kLetterSize};
        for (const auto& p : pictures) {
            if (p.name.back() == word[i]) sprite.setTexture(p.texture);
        }
        overlay(sprite);
    }
    return board;
}

void buildLetters(Engine& engine, const Missionselection& slots) {
    const auto& pictures = letterPictures(engine.log());
    GameObject& pickup = engine.createObject("Letter");
    pickup.setLayer(run_layers::kCoins);
    pickup.transform().setPosition(kLetterParked);
    auto& look = pickup.addComponent<SpriteRenderer>(pictures.front().texture,
                                                     glm::vec2(kPickupSize, kPickupSize));
    look.pivot = {0.5f, 0.2f};
    look.material().name = pictures.front().name;
    auto& body = pickup.addComponent<Rigidbody>();
    body.setConstraints(kFreezeRotation);
    body.setIsKinematic(true);
    pickup.addComponent<BoxCollider>().setSize({kPickupSize * 0.7f, kPickupSize * 0.7f, 1.5f});
    auto& letters = pickup.addComponent<Lettergenerator>();
    letters.Charactercollection = pictures;

    GameObject* camera = engine.find("Main Camera");
    if (!camera) return;
    GameObject& anchor = child(engine, *camera, "Wordanchor", kWordAnchor);
    auto& fit = anchor.addComponent<WordDisplayFit>();
    fit.halfHeight = (kLetterSize + kPlateMargin) / 2;
    fit.distance = kWordAnchor.z;
    for (const std::string& word : slots.Targetwords) {
        GameObject& board = wordDisplay(engine, anchor, word, pictures);
        letters.Targetobjects.emplace_back(board);
        letters.Targetnames.push_back(word);
        fit.boards.emplace_back(board);
    }
}

}  // namespace

void buildMissions(Engine& engine, const ContentConfig& config) {
    GameObject& root = engine.createObject("Missions");
    auto& slots = root.addComponent<Missionselection>();
    slots.Developeraid = config.dev;
    buildPanels(engine, root, root.addComponent<Missiontarget>());
    buildLetters(engine, slots);
}

}  // namespace lr
