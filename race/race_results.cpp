/*
 * Turns a finished match into the results page and the record of the race. update() notes the
 * moment the match state becomes Finished, lets the camera delay pass, gives the match manager
 * time to settle the places, and then calls showResults(). That takes the places from the manager,
 * fills the shared RaceRecord::last() and copies its riders into rows_, which onGui() draws every
 * frame. showing_ separates the two phases: once it is set, update() and showResults() return at
 * once, so places are announced and coins banked a single time. Both buttons leave the room before
 * doing anything else.
 */
#include "race/race_results.h"

#include <cmath>

#include "game/run_choice.h"
#include "game/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/store/store_system.h"
#include "platform/ui/gui.h"
#include "presentation/camcontrol.h"
#include "race/aiplayer.h"
#include "race/multi_setup.h"
#include "race/race_room_flow.h"
#include "race/realtime_multiplayer.h"
#include "race/tarn_multi_manager.h"
#include "runner/leveltarget.h"

namespace lr {

namespace {

constexpr float kRowHeight = 36;
// The columns drawn in onGui() end 610 from the page's left edge (460 + 150), so they just fit
// this width. Widening one means moving the others or raising this.
constexpr float kPageWidth = 620;

const char* kindName(RaceRoomFlow::Kind kind) {
    // There is no default case, so a compiler can warn when a new kind is added without a name.
    switch (kind) {
        case RaceRoomFlow::Kind::Computer:
            return "computer";
        case RaceRoomFlow::Kind::Quick:
            return "quick";
        case RaceRoomFlow::Kind::Friends:
            return "friends";
        case RaceRoomFlow::Kind::None:
            break;
    }
    return "race";
}

}  // namespace

void RaceResults::update() {
    if (showing_) return;
    const GameState state = MatchState::MyGameState;
    if (state != GameState::Finished) return;
    // A negative endedAt_ means the end has not been noticed yet. The block runs on the first
    // Finished frame only, which fixes the start of both waits below.
    if (endedAt_ < 0) {
        endedAt_ = time().time;
        // However the race ended, here or by another's finish, the camera goes to the podium.
        if (Camcontrol::Mee && !Camcontrol::Mee->raceFinished) Camcontrol::Mee->ShowFinish();
    }
    const double since = time().time - endedAt_;
    if (since < delay) return;
    TarnMultiManager* manager = TarnMultiManager::mee;
    const bool settled = manager && manager->placesSettled();
    // With the default delay of 3 seconds, settled places bring the page up at 3; unsettled ones
    // hold it back until 3 + settleWait at the latest.
    if (!settled && since < delay + settleWait) return;
    if (!settled)
        log().write(
            "race results: not every rider said how its race ended; placed on what is known");
    showResults();
}

// The player's own id is tried first, then computer riders, then the room's participants; an id
// found nowhere is shown as it is, for instance after its rider has left the room.
std::string RaceResults::nameOf(const std::string& id) const {
    TarnMultiManager* manager = TarnMultiManager::mee;
    if (manager && id == manager->ownId()) {
        const std::string name = progressStore(engine()).getText(SavedKeys::UserNameKey);
        return name.empty() ? "You" : name + " (you)";
    }
    // Cutting two characters relies on the length of kComputerIdPrefix: "ai2" becomes "Computer
    // 2".
    if (RaceRoomFlow::isComputerId(id)) return "Computer " + id.substr(2);
    for (const Participant& p : RealtimeMultiplayer::getParticipants()) {
        if (p.participantId == id) return p.displayName;
    }
    return id;
}

void RaceResults::showResults() {
    TarnMultiManager* manager = TarnMultiManager::mee;
    if (!manager || showing_) return;
    showing_ = true;
    // The places are settled once, before the riders are stood on the podium: their distances
    // are where the race left them.
    const std::vector<RacePlace> placed = manager->places();
    manager->announcePlaces(placed);
    RaceRecord& record = RaceRecord::last();
    // RaceRecord::last() outlives the race, so it is emptied first; an earlier race's riders and
    // figures would otherwise stay in it. noteNetworkFigures() has to come after this.
    record = RaceRecord{};
    record.ran = true;
    record.kind = RaceRoomFlow::mee ? kindName(RaceRoomFlow::mee->kind()) : "race";
    for (const RacePlace& p : placed) {
        // find() is used because operator[] would add an empty look for a rider that has none.
        const auto look = manager->allPlayersCharNamesDict.find(p.participantId);
        // Three units of course count as one on the page, rounded up: with startZ 0, a distance of
        // 100 gives 33.3 and shows as 34. A rider still behind the start shows 0.
        const int distance = static_cast<int>(std::ceil(std::max(0.0f, p.distance - startZ) / 3));
        record.riders.push_back({p.participantId, nameOf(p.participantId),
                                 look == manager->allPlayersCharNamesDict.end() ? "" : look->second,
                                 p.place, p.finished, distance});
    }
    if (!record.riders.empty()) record.winner = record.riders.front().name;
    manager->noteNetworkFigures(record);
    for (const auto& [id, rider] : manager->allPlayersDict) {
        // The cast gives null for riders that are not computer riders, and those without
        // finishesHere are left out of the total.
        if (const auto* ai = dynamic_cast<const AIplayer*>(rider.get()); ai && ai->finishesHere)
            record.computerCrashes += ai->crashes;
    }
    rows_ = record.riders;
    std::string line = "race results:";
    for (const auto& r : rows_) line += " " + std::to_string(r.place) + "." + r.name;
    log().write(line);
    // The coins taken in the race are banked once, here.
    if (Leveltarget::Mee) {
        progressStore(engine()).addInt(SavedKeys::CoinsKey, Leveltarget::Mee->closeCoins());
    }
    MatchState::MyGameState = GameState::InRankingPage;
    TarnMultiManager::isInRankingPage = true;
}

void RaceResults::onGui() {
    if (!showing_) return;
    const float w = static_cast<float>(Gui::screenWidth());
    const float width = std::min(kPageWidth, w - 20);
    // The title takes 1.3 rows, the gap above the buttons 0.4 and the buttons 1; the rest of the
    // four extra rows is margin. Three riders give 7 rows, 252 high.
    const float height = kRowHeight * static_cast<float>(rows_.size() + 4);
    const float x = (w - width) / 2;
    // Low on the screen: the podium the finish camera looks at stays in view above it.
    float y = std::max(10.0f, static_cast<float>(Gui::screenHeight()) - height - 16);
    GuiStyle backing = GuiStyle::label();
    backing.normal.fill = {0.08f, 0.1f, 0.2f, 0.88f};
    Gui::label({x, y, width, height}, "", backing);
    GuiStyle title = GuiStyle::label();
    title.fontSize = 30;
    title.alignment = TextAnchor::MiddleCenter;
    Gui::label({x, y + 6, width, kRowHeight}, "RESULTS", title);
    y += kRowHeight * 1.3f;
    GuiStyle row = GuiStyle::label();
    row.fontSize = 20;
    for (const auto& r : rows_) {
        row.setTextColor(r.place == 1 ? glm::vec4(1, 0.85f, 0.25f, 1) : glm::vec4(1));
        Gui::label({x + 20, y, 50, kRowHeight}, std::to_string(r.place) + ".", row);
        Gui::label({x + 70, y, 250, kRowHeight}, r.name, row);
        Gui::label({x + 330, y, 120, kRowHeight}, r.look, row);
        Gui::label({x + 460, y, 150, kRowHeight},
                   std::to_string(r.distance) + " m" + (r.finished ? "  FINISH" : ""), row);
        y += kRowHeight;
    }
    y += kRowHeight * 0.4f;
    if (Gui::button({x + width / 2 - 190, y, 170, kRowHeight}, "Race again")) raceAgain();
    if (Gui::button({x + width / 2 + 20, y, 170, kRowHeight}, "Home")) goHome();
}

void RaceResults::raceAgain() {
    RealtimeMultiplayer::leaveRoom();
    RaceRoomFlow* flow = RaceRoomFlow::mee;
    TarnMultiManager* manager = TarnMultiManager::mee;
    // Against computer riders the same race starts again at once; a race with people goes
    // back to the lobby, where a new room is found.
    if (flow && flow->kind() == RaceRoomFlow::Kind::Computer && manager) {
        // The table includes the player's own rider, so four entries mean three computer riders.
        // The count is taken before startComputerRace() clears the match's tables, and is never
        // below one.
        const int riders = static_cast<int>(manager->allPlayersDict.size()) - 1;
        flow->startComputerRace(std::max(1, riders));
        return;
    }
    MultiSetup::openAsLobby = true;
    if (manager) manager->resetMatch();
}

void RaceResults::goHome() {
    RealtimeMultiplayer::leaveRoom();
    // These are static values that loading a scene does not reset, so each is put back by hand
    // before the load; otherwise the next run would still count as a multiplayer race on its
    // ranking page.
    RaceBridge::isAIActivated = false;
    RunChoice::Ismultiplayer = false;
    MatchState::MyGameState = GameState::SettingUp;
    TarnMultiManager::isInRankingPage = false;
    RunChoice::levelName = "Menu";
    engine().loadScene("Loading");
}

}  // namespace lr
