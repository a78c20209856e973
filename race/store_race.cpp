/*
 * Links the board store to a race through the shared `mee` pointers and the choices held in
 * MultiSetup. start picks a step by comparing `myWorkIs` with fixed names and passes it to
 * RaceRoomFlow; a name it does not know does nothing and returns false. For an invitation start
 * only returns true, and the rider goes out through sendRider.
 */
#include "race/store_race.h"

#include "presentation/menu_objects.h"
#include "race/multi_setup.h"
#include "race/popup_manager.h"
#include "race/race_room_flow.h"
#include "race/tarn_multi_manager.h"

namespace lr {

using namespace menu_objects;

void StoreRace::showOpeningPopups() {
    if (TarnMultiManager::mee) TarnMultiManager::mee->hideBusyViaManager();
    PopupManager* popups = PopupManager::mee;
    if (!popups) return;
    if (TarnMultiManager::fromInvitation) {
        setShown(popups->joiningRoom.get(), true);
        setShown(popups->blurBoard.get(), true);
    }
    setShown(popups->waitingPop.get(), false);
    setShown(popups->waitingPopClose.get(), false);
}

bool StoreRace::start() {
    PopupManager* popups = PopupManager::mee;
    RaceRoomFlow* flow = RaceRoomFlow::mee;
    if (MultiSetup::myWorkIs == "runWithFriends") {
        if (popups) popups->showLoading();
        // A code to join takes precedence; without one a new friends race is started.
        if (flow && !MultiSetup::codeToJoin.empty()) {
            flow->joinFriendsRace(MultiSetup::codeToJoin);
        } else if (flow) {
            flow->startFriendsRace(MultiSetup::friendsRiders);
        }
    } else if (MultiSetup::myWorkIs == "quickRun") {
        if (popups) {
            for (GameObject* o :
                 {popups->waitingPop.get(), popups->waitingPopClose.get(), popups->blurBoard.get()})
                setShown(o, true);
        }
        // Set before the flow starts, since addCharName loads the race once this many looks are
        // in. resetMatch restores the value saved in awake.
        TarnMultiManager::requiredPlayerstoStart = 2;
        if (flow) flow->startQuickRace();
    } else if (MultiSetup::myWorkIs == "computerRace") {
        if (flow) flow->startComputerRace(3);
    } else if (MultiSetup::myWorkIs == "invitations") {
        return true;
    }
    return false;
}

void StoreRace::sendRider(const std::string& charSelected) {
    TarnMultiManager* manager = TarnMultiManager::mee;
    if (!manager) return;
    // Queued text goes out at the manager's next update, reliably because it does not begin with
    // "sync_". If two looks are required and the other rider's is already in, adding this one goes
    // straight to the race.
    manager->setOutgoingMessage("oppchar_" + charSelected);
    // This rider counts among the looks the race waits for, as the others' do.
    manager->addCharName(manager->ownId(), charSelected);
}

}  // namespace lr
