#include "services/game_configs_2015.h"

#include "platform/core/engine.h"
#include "platform/services/share_sheet.h"
#include "platform/ui/gui.h"

namespace lr {
namespace {

// Dark enough to read over the menu's bright floor; tall enough for one line on a phone.
constexpr glm::vec4 kNoteFill{0.05f, 0.05f, 0.12f, 0.9f};
constexpr float kNoteHeight = 48.0f;
constexpr float kNoteFromBottom = 90.0f;
constexpr int kNoteFont = 22;

}  // namespace

GameConfigs2015* GameConfigs2015::mee = nullptr;
bool GameConfigs2015::isAIActivated = false;
std::string GameConfigs2015::myrefff;

void GameConfigs2015::awake() {
    mee = this;
    engine().dontDestroyOnLoad(gameObject());
    // A desktop has no engine ad service to start with `adkey`; the house interstitials of
    // AdMediationManager are the game's ads here.
    log().write("Platform not supported");
    noteStyle_ = GuiStyle::label();
    noteStyle_.normal.fill = noteStyle_.hover.fill = noteStyle_.active.fill = kNoteFill;
    noteStyle_.fontSize = kNoteFont;
    noteStyle_.alignment = TextAnchor::MiddleCenter;
}

void GameConfigs2015::onDestroy() {
    if (mee == this) mee = nullptr;
}

void GameConfigs2015::showEngineAd() {
    // Without the service there is no ad to show: it ends at once, failed.
    log().write("Failed");
}

void GameConfigs2015::shareGame() {
    log().write("cLICKED");
    ShareSheet* sheet = engine().system<ShareSheet>();
    if (!sheet) return;
    if (storePageAddress.empty()) {
        showNote("No page to share is set up in this build");
        return;
    }
    if (!sheet->share(shareLine + " " + storePageAddress)) {
        showNote("Could not share the game's page");
        return;
    }
    showNote(sheet->doneNote() + ": " + storePageAddress);
}

void GameConfigs2015::showNote(std::string text) {
    note_ = std::move(text);
    noteLeft_ = noteSeconds;
    log().write("GameConfigs2015: " + note_);
}

void GameConfigs2015::update() {
    if (note_.empty()) return;
    noteLeft_ -= time().unscaledDeltaTime;
    if (noteLeft_ <= 0) note_.clear();
}

void GameConfigs2015::onGui() {
    if (note_.empty()) return;
    const float w = static_cast<float>(Gui::screenWidth());
    const float h = static_cast<float>(Gui::screenHeight());
    Gui::label({w * 0.15f, h - kNoteFromBottom - kNoteHeight, w * 0.7f, kNoteHeight}, note_,
               noteStyle_);
}

}  // namespace lr
