/*
 * Runs the game-mode screen, which either passes straight on to the board store or stays open as
 * the race lobby. awake() decides which from the static openAsLobby flag. Each choice that leads
 * to the store first writes static fields such as myWorkIs and RunChoice::Ismultiplayer, because
 * this component's own members don't carry over to the next scene. Input comes in two ways:
 * update() checks taps on named scene objects, while onGui() draws the lobby's buttons and acts on
 * them in the same pass.
 */
#include "race/multi_setup.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "game/run_choice.h"
#include "platform/core/engine.h"
#include "platform/ui/gui.h"
#include "presentation/bg_sound_manager.h"
#include "presentation/camera_tap.h"
#include "presentation/menu_objects.h"
#include "race/gpgs_multiplayer_event_listener.h"
#include "race/race_bridge.h"
#include "race/race_room_flow.h"
#include "race/realtime_multiplayer.h"
#include "race/tarn_multi_manager.h"

namespace lr {

using namespace menu_objects;

// Ties the name awake() passes to invoke() to the method; the two strings must stay the same.
const HandlerTableBase* MultiSetup::handlers() const {
    static const HandlerTable<MultiSetup> table({{"callingAdd", &MultiSetup::callingAdd}});
    return &table;
}

void MultiSetup::awake() {
    // The request is good for one opening: it is copied into lobby_ and cleared at once, so the
    // next opening passes on to the store unless the flag is set again.
    lobby_ = openAsLobby;
    openAsLobby = false;
    if (!lobby_) goToStoreAlone();
    // The lobby draws its own title; the single ride's stays for the screen that passes on.
    if (GameObject* title = engine().find("Singleplaytitle"); title && lobby_)
        title->setActive(false);
    // Starts the menu music only when no sound manager exists yet; one that is already there is
    // left as it is.
    if (!engine().findObjectOfType<BGSoundManager>())
        BGSoundManager::Instance(engine()).PlayLoop(Menubg);
    animateButtonsIn();
    // Every opening resets the mode, so a choice from an earlier visit doesn't linger.
    myWorkIs = "invitations";
    if (TarnMultiManager::mee) TarnMultiManager::mee->hideBusyViaManager();
    if (PopupManager::mee) PopupManager::mee->hideBusy();
    invoke("callingAdd", 2);
}

void MultiSetup::animateButtonsIn() {
    moveTo(engine().find("Popupbg"),
           {.x = 0.0f, .y = 0.54f, .time = 0.4f, .delay = 0.4f, .ease = "easeInOutExpo"});
    const std::pair<const char*, float> buttons[] = {
        {"Singleplaytitle", 1.0f}, {"Singleplayerplay", 1.1f}, {"Multiplayertitle", 1.2f},
        {"Quickrun", 1.3f},        {"Runwith2friends", 1.4f},  {"Runwith4friends", 1.5f},
        {"Invitations", 1.6f},
    };
    // The delays rise by 0.1 s so the entries pop in one after another. The last starts at 1.6 s
    // and ends at 2.4 s; Close starts at 1.5 s but takes a full second, ending at 2.5 s.
    for (const auto& [name, delay] : buttons) {
        scaleTo(engine().find(name), {.value = glm::vec3(0.1f, 0.1f, 0),
                                      .time = 0.8f,
                                      .delay = delay,
                                      .ease = "easeInOutElastic"});
    }
    scaleTo(
        engine().find("Close"),
        {.value = glm::vec3(0.1f, 0.1f, 0), .time = 1, .delay = 1.5f, .ease = "easeInOutElastic"});
}

void MultiSetup::goToStoreAlone() {
    RunChoice::Ismultiplayer = false;
    if (TarnMultiManager::mee) {
        TarnMultiManager::mee->goToBoardStore();
    } else {
        log().write("MultiSetup: no match manager; going to the board store directly");
        engine().loadScene(TarnMultiManager::kBoardStoreScene);
    }
}

// The mode and the multiplayer flag are set before either way of leaving, with or without a match
// manager. Settings that belong to one mode, such as the room code, must be stored by the caller
// beforehand.
void MultiSetup::goToStoreRacing(const char* mode) {
    myWorkIs = mode;
    RunChoice::Ismultiplayer = true;
    if (TarnMultiManager::mee) {
        TarnMultiManager::mee->goToBoardStore();
    } else {
        engine().loadScene(TarnMultiManager::kBoardStoreScene);
    }
}

void MultiSetup::chooseQuickRace() {
    goToStoreRacing("quickRun");
}

void MultiSetup::chooseFriendsRace(int riders) {
    friendsRiders = riders;
    // An empty code means opening a room, so one left over from an earlier join has to go.
    codeToJoin.clear();
    goToStoreRacing("runWithFriends");
}

// Checks the length only; case and stray characters are dealt with by keepCodeLetters() in the
// text field, so other callers should pass a clean code. A code of the wrong length leaves the
// mode and codeToJoin untouched and the lobby open.
void MultiSetup::chooseJoinByCode(const std::string& code) {
    if (code.size() != kRoomCodeLength) {
        log().write("MultiSetup: a room code has " + std::to_string(kRoomCodeLength) +
                    " letters; \"" + code + "\" is not one");
        return;
    }
    codeToJoin = code;
    goToStoreRacing("runWithFriends");
}

void MultiSetup::chooseComputerRace() {
    goToStoreRacing("computerRace");
}

// Unlike the other choices this stays on the screen: inboxOpen_ makes onGui() draw the invitation
// row, and the listener's flag stops new invitations from changing the mode.
void MultiSetup::chooseInvitations() {
    myWorkIs = "invitations";
    inboxOpen_ = true;
    GPGSMultiplayerEventListener::alreadyCheckingInvitation = true;
    if (RaceRoomFlow::mee) RaceRoomFlow::mee->openInbox();
}

void MultiSetup::update() {
    const std::string tapped = CameraTap::pressedName(engine(), kTapReach);
    if (tapped == "Close") {
        RunChoice::levelName = "Menu";
        engine().loadScene("Loading");
    } else if (tapped == "Singleplayerplay") {
        goToStoreAlone();
    }
}

namespace {

// The lobby's panel, in pixels: room for the longest label at the default font on a phone
// held upright, and a column of buttons a thumb can tell apart.
constexpr float kLobbyWidth = 380;
constexpr float kRow = 44;
constexpr float kGap = 8;

// Uppercases letters, drops everything but letters and digits, and stops at the code length:
// "ab-12cd" becomes "AB12C". The casts to unsigned char matter because the cctype functions are
// undefined for negative values.
void keepCodeLetters(std::string& text) {
    std::string kept;
    for (char c : text) {
        const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (std::isalnum(static_cast<unsigned char>(up)) &&
            kept.size() < MultiSetup::kRoomCodeLength)
            kept += up;
    }
    text = kept;
}

const char* difficultyName(RaceDifficulty d) {
    return d == RaceDifficulty::Easy ? "EASY" : d == RaceDifficulty::Hard ? "HARD" : "NORMAL";
}

}  // namespace

void MultiSetup::onGui() {
    // Under a race pop-up the lobby waits, not drawn over the pop-up or pressed through it.
    if (!lobby_ || (PopupManager::mee && PopupManager::mee->anyPopupShown())) return;
    const float w = static_cast<float>(Gui::screenWidth());
    const float h = static_cast<float>(Gui::screenHeight());
    const float x = (w - kLobbyWidth) / 2;
    // Centres eleven rows, the count with the inbox open: 5.5 * 52 = 286 above the middle. A
    // screen 720 high starts at 74; one 500 high would start at -36, so it is held at 10.
    float y = std::max(10.0f, h / 2 - 5.5f * (kRow + kGap));
    GuiStyle title = GuiStyle::label();
    title.fontSize = 32;
    title.alignment = TextAnchor::MiddleCenter;
    Gui::label({x, y, kLobbyWidth, kRow}, "RACE", title);
    y += kRow + kGap;
    // Captures y by reference and moves it down after each button, so the order of the calls is
    // the order on screen.
    const auto row = [&](const char* label) {
        const bool pressed = Gui::button({x, y, kLobbyWidth, kRow}, label);
        y += kRow + kGap;
        return pressed;
    };
    if (row("QUICK RACE")) chooseQuickRace();
    if (row("RACE 2 FRIENDS")) chooseFriendsRace(3);
    if (row("RACE 4 FRIENDS")) chooseFriendsRace(5);
    Gui::textField({x, y, kLobbyWidth * 0.62f, kRow}, typedCode_, static_cast<int>(kRoomCodeLength),
                   GuiStyle::textField(), keepCodeLetters);
    if (typedCode_.empty()) Gui::label({x + 10, y, kLobbyWidth * 0.6f, kRow}, "friend's room code");
    if (Gui::button({x + kLobbyWidth * 0.65f, y, kLobbyWidth * 0.35f, kRow}, "JOIN"))
        chooseJoinByCode(typedCode_);
    y += kRow + kGap;
    const std::string computers =
        std::string("COMPUTER RIDERS (") + difficultyName(RaceRoomFlow::difficulty) + ")";
    if (Gui::button({x, y, kLobbyWidth * 0.72f, kRow}, computers)) chooseComputerRace();
    // Steps Easy, Normal, Hard and back to Easy. The label beside it was built before this press,
    // so it shows the new level on the next draw.
    if (Gui::button({x + kLobbyWidth * 0.75f, y, kLobbyWidth * 0.25f, kRow}, "LEVEL")) {
        RaceRoomFlow::difficulty =
            RaceRoomFlow::difficulty == RaceDifficulty::Easy     ? RaceDifficulty::Normal
            : RaceRoomFlow::difficulty == RaceDifficulty::Normal ? RaceDifficulty::Hard
                                                                 : RaceDifficulty::Easy;
    }
    y += kRow + kGap;
    if (row("INVITATIONS")) chooseInvitations();
    if (inboxOpen_) drawInvitations(x, y, kLobbyWidth);
    // drawInvitations() takes y by value and can't move it, so the space is added here: two rows,
    // 104 pixels.
    if (inboxOpen_) y += (kRow + kGap) * 2;
    if (row("SINGLE RIDE")) goToStoreAlone();
    if (row("CLOSE")) {
        RunChoice::levelName = "Menu";
        engine().loadScene("Loading");
    }
}

// Shows only the first invitation in the list. A missing bridge and an empty list give the same
// message.
void MultiSetup::drawInvitations(float x, float y, float width) {
    RaceBridge* bridge = RaceBridge::current();
    const auto* list = bridge ? &bridge->invitations() : nullptr;
    if (!list || list->empty()) {
        Gui::label({x, y, width, kRow}, "No invitations yet.");
        return;
    }
    const InvitationInfo& first = list->front();
    Gui::label({x, y, width * 0.62f, kRow}, "From " + first.inviterName);
    if (Gui::button({x + width * 0.65f, y, width * 0.35f, kRow}, "ACCEPT")) {
        RunChoice::Ismultiplayer = true;
        RealtimeMultiplayer::joinRoomWithInvitation(first.invitationId);
    }
}

}  // namespace lr
