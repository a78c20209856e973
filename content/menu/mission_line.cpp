/*
 * Shows the upcoming mission on a plate with two lines of text, a heading and a goal. The numbers
 * are read from the progress store once, while the plate is built, so a later change in the store
 * does not alter the text.
 */
#include "content/menu/mission_line.h"

#include <string>

#include "content/menu/menu_widgets.h"
#include "platform/core/engine.h"
#include "platform/store/store_system.h"
#include "runner/missionselection.h"
#include "runner/missiontarget.h"

namespace lr {
namespace {

namespace w = menu_widgets;

constexpr glm::vec4 kPlate{0.05f, 0.05f, 0.12f, 0.8f};
constexpr glm::vec4 kGold{1.0f, 0.84f, 0.22f, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

// Missions done so far: the flow starts at the first slot a fresh install meets and counts
// up, wrapping after the last.
int missionsDone(int reached) {
    // At the first slot the result is 0. A slot below it has been reached by wrapping, so the
    // slots are added: the one just before the first gives kSlots - 1.
    const int first = Missiontarget::kFirstSlot;
    return reached >= first ? reached - first : reached + Missionselection::kSlots - first;
}

}  // namespace

GameObject& buildMissionLine(Engine& engine, GameObject& parent) {
    GameObject& plate =
        w::panel(engine, &parent, "Missionline", {0, -0.7f, 0.02f}, {2.7f, 0.5f}, kPlate);
    // Without a store the line falls back to the first slot and an empty goal, which the stock
    // sentence below replaces.
    StoreSystem* stores = engine.system<StoreSystem>();
    const KeyValueStore* store = stores ? &stores->store() : nullptr;
    const int reached = store ? Missiontarget::storedReached(*store) : Missiontarget::kFirstSlot;
    const int type = store ? Missionselection::storedType(*store, reached) : 0;
    std::string goal =
        store ? Missiontarget::panelText(type, Missionselection::storedTarget(*store, reached))
              : std::string();
    if (goal.empty()) goal = "Your first mission waits on the street";
    const std::string heading = "MISSION " + std::to_string(reached) + "   (" +
                                std::to_string(missionsDone(reached)) + " done)";
    // Both texts sit at -0.03, just in front of the plate's face at -0.02.
    w::text(engine, &plate, "Missionheading", heading, {0, 0.1f, -0.03f}, 0.13f, kGold);
    w::text(engine, &plate, "Missiongoal", goal, {0, -0.11f, -0.03f}, 0.14f, kWhite);
    return plate;
}

}  // namespace lr
