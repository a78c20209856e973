/*
 * Runs the level menu as an immediate-mode page: each drawing pass works out the layout for the
 * current screen, rebuilds the rows from the store and the server lists, draws the controls and
 * acts on taps at once. Opening and publishing are handed to the level parser, whose requests go
 * on after the tap. The page remembers what it is waiting for, and its update polls the parser and
 * turns the outcome into the status line. Scrolling is split the same way: update feeds the
 * pointer to the scroller, and drawing sets its extent and reads its offset.
 */
#include "levels/menu_page_glidora.h"

#include <algorithm>
#include <array>

#include "game/saved_keys.h"
#include "levels/get_image.h"
#include "levels/level_parser.h"
#include "levels/level_server_address.h"
#include "levels/prev_created.h"
#include "levels/tarn_json_list_parser.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/clipboard.h"
#include "platform/store/store_system.h"
#include "platform/ui/gui.h"
#include "runner/level_complete.h"

namespace lr {

namespace {

using ListState = TarnJsonListParser::ListState;

constexpr std::array<const char*, 5> kTabCaptions{"MY LEVELS", "DOWNLOADED", "NEWEST", "TOP",
                                                  "DAILY"};
const glm::vec4 kRowFill{0.13f, 0.16f, 0.32f, 0.92f};
const glm::vec4 kAccent{1.0f, 0.25f, 0.6f, 0.95f};
const glm::vec4 kCyan{0.1f, 0.6f, 0.85f, 0.95f};
const glm::vec4 kDim{0.75f, 0.8f, 0.95f, 1};

GuiStyle filled(const glm::vec4& fill, int fontSize) {
    GuiStyle s = GuiStyle::button();
    s.normal.fill = fill;
    // The cap keeps each channel within 1: kAccent's red stays at 1.0 while its green goes from
    // 0.25 to 0.35. Alpha is left alone here and in the pressed fill.
    s.hover.fill = glm::min(fill + glm::vec4(0.1f, 0.1f, 0.1f, 0), glm::vec4(1));
    s.active.fill = fill * glm::vec4(0.7f, 0.7f, 0.7f, 1);
    s.fontSize = fontSize;
    return s;
}

GuiStyle text(int fontSize, const glm::vec4& colour, TextAnchor anchor = TextAnchor::MiddleLeft) {
    GuiStyle s = GuiStyle::label();
    s.fontSize = fontSize;
    s.alignment = anchor;
    s.setTextColor(colour);
    return s;
}

}  // namespace

/// Where everything goes on a screen of this size: one unit is a 720th of its shorter side,
/// so a phone held either way and a desktop window get the same proportions.
struct menuPageGlidora::Layout {
    float w = 0, h = 0, u = 1;
    bool portrait = false;
    GuiRect title, back;
    std::array<GuiRect, 5> tabs;
    GuiRect nameLabel, name, codeLabel, code, open, create, straight;
    GuiRect list, statusLine;
    float rowHeight = 0, rowGap = 0;
};

menuPageGlidora::Layout menuPageGlidora::layout() const {
    Layout l;
    l.w = static_cast<float>(Gui::screenWidth());
    l.h = static_cast<float>(Gui::screenHeight());
    // The unit stops shrinking at 0.5, which is reached when the shorter side is 360 pixels, so
    // that text and buttons stay usable on smaller windows.
    l.u = std::max(0.5f, std::min(l.w, l.h) / 720.0f);
    l.portrait = l.h > l.w;
    const float u = l.u, m = 20 * u;
    l.title = {m, 10 * u, 400 * u, 60 * u};
    l.back = {l.w - m - 140 * u, 14 * u, 140 * u, 52 * u};
    // Five tabs share what two margins and four gaps leave: with 720 pixels and u = 1 that is (720
    // - 40 - 32) / 5 = 129.6 each.
    const float tabWidth = (l.w - 2 * m - 4 * 8 * u) / 5;
    for (std::size_t i = 0; i < l.tabs.size(); ++i)
        l.tabs[i] = {m + static_cast<float>(i) * (tabWidth + 8 * u), 80 * u, tabWidth, 56 * u};
    const float fy = 148 * u, fh = 56 * u;
    float x = m;
    // Hands out places from left to right and moves x past each, so the order of the calls below
    // is the order on screen. Width and gap are given in units and scaled here; x itself is in
    // pixels.
    auto next = [&](float width, float gap = 10) {
        const GuiRect r{x, fy, width * u, fh};
        x += (width + gap) * u;
        return r;
    };
    l.nameLabel = next(80, 0);
    l.name = next(200);
    l.codeLabel = next(80, 0);
    l.code = next(130);
    l.open = next(100, 20);
    float secondY = fy;
    // OPEN ends at 630 units and the two buttons after it would reach 1070, past the edge of an
    // upright screen 720 units wide, so there they start a second line at the left margin.
    if (l.portrait) {
        x = m;
        secondY = fy + fh + 10 * u;
    }
    l.create = {x, secondY, 170 * u, fh};
    l.straight = {x + 180 * u, secondY, 240 * u, fh};
    const float listTop = secondY + fh + 14 * u;
    l.statusLine = {m, l.h - 62 * u, l.w - 2 * m, 50 * u};
    // The list gets what is left between the fields and the status line. On 1280 by 720 it starts
    // at 148 + 56 + 14 = 218 and the status line at 658, so it is 658 - 8 - 218 = 432 high.
    l.list = {m, listTop, l.w - 2 * m, l.statusLine.y - 8 * u - listTop};
    l.rowHeight = 84 * u;
    l.rowGap = 8 * u;
    return l;
}

KeyValueStore& menuPageGlidora::store() const {
    return progressStore(engine());
}

TarnJsonListParser* menuPageGlidora::lists() const {
    return TarnJsonListParser::mee;
}

// A name kept in the store passes the same filter and length limit as a typed one before it goes
// into NameString, which registerLevel sends to the server.
void menuPageGlidora::awake() {
    playerNametext.clear();
    levelcodetext.clear();
    if (store().hasKey(SavedKeys::UserNameKey)) {
        playerNametext = store().getText(SavedKeys::UserNameKey);
        keepNameCharacters(playerNametext);
        if (playerNametext.size() > kNameLength) playerNametext.resize(kNameLength);
        levelComplete::NameString = playerNametext;
    }
}

// --- Controls ---------------------------------------------------------------------------------

void menuPageGlidora::keepNameCharacters(std::string& text) {
    // The ranges are ASCII only, so every byte of an accented letter is removed. Cutting the name
    // to kNameLength afterwards therefore cannot split a character in two.
    std::erase_if(text, [](char c) {
        return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == ' ');
    });
}

void menuPageGlidora::keepCodeCharacters(std::string& text) {
    std::erase_if(text, [](char c) { return !((c >= '0' && c <= '9') || c == ' '); });
}

void menuPageGlidora::setPlayerName(std::string name) {
    // Filtering comes before the cut, so characters that are dropped do not use up the permitted
    // length.
    keepNameCharacters(name);
    if (name.size() > kNameLength) name.resize(kNameLength);
    playerNametext = name;
    saveName();
}

// The two copies must change together: the store gives the name back to awake(), while NameString
// is what a level is registered under.
void menuPageGlidora::saveName() {
    store().setText(SavedKeys::UserNameKey, playerNametext);
    levelComplete::NameString = playerNametext;
}

void menuPageGlidora::showPage(Page shown) {
    page = shown;
    // Without this the new page would open at the offset, and with the remaining speed, of the
    // page before it.
    scroller_.reset();
}

// The scene to go to and the edit flag are set before the parser is asked to open anything. A
// level whose text is on the phone needs no request, so only one that must be fetched is noted in
// waitingFor_, for noteFetchOutcome to report on.
void menuPageGlidora::playRow(const LevelRow& row) {
    LevelParser* parser = LevelParser::mee;
    if (!parser) return;
    parser->sceneAfterOpen = playScene;
    prevCreated::lvledit = false;
    if (row.stored) {
        parser->openLevel(row.name, true);
        return;
    }
    parser->openLevel(row.name, false);
    waitingFor_ = row.name;
    status = "Opening level " + row.name + "...";
}

// Sets the same flag and name that registerLevel leaves after publishing, so that saves in the
// editor go over this level and do not make another.
void menuPageGlidora::editRow(const LevelRow& row) {
    LevelParser* parser = LevelParser::mee;
    if (!parser) return;
    prevCreated::lvledit = true;
    prevCreated::overwriteLevelName = row.name;
    parser->sceneAfterOpen = editorScene;
    parser->openLevel(row.name, true);
}

void menuPageGlidora::publishRow(const LevelRow& row) {
    LevelParser* parser = LevelParser::mee;
    if (!parser) return;
    // publishStoredLevel sets publishState on each of its paths before it returns, so the watch
    // started after it cannot mistake the result of an earlier upload for this one. A failure
    // known at once replaces the status text on the next update.
    parser->publishStoredLevel(row.name);
    watchingPublish_ = true;
    status = "Publishing level " + row.name + "...";
}

void menuPageGlidora::shareRow(const LevelRow& row) {
    const std::string message =
        "My Level code: " + row.name + " " + LevelServerAddress::base + row.name + ".xml";
    std::string why;
    if (Clipboard::setText(message, &why)) {
        status = "Copied to the clipboard: My Level code: " + row.name;
    } else {
        // The code is shown even when copying fails, so the player can still pass it on by hand.
        status = "Could not copy to the clipboard (" + why + "); the code is " + row.name;
    }
}

// Spaces are taken out before the digits are counted, since the field's filter lets them through.
// A code that fails the test goes no further, so neither the store nor the server is asked for it.
void menuPageGlidora::openCode() {
    std::string code = levelcodetext;
    std::erase(code, ' ');
    const bool sixDigits =
        code.size() == static_cast<std::size_t>(kCodeLength) &&
        std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!sixDigits) {
        status = "A level code has six digits";
        return;
    }
    LevelRow row;
    row.name = code;
    // A level already kept under this code is played from the phone, without a request.
    row.stored = !store().getText(code).empty();
    playRow(row);
}

// Undoes what an earlier editRow, publishing or opening left in these shared statics; otherwise
// the editor would start out with another level's pieces or with its name as the one to overwrite.
void menuPageGlidora::createNew() {
    prevCreated::lvledit = false;
    prevCreated::overwriteLevelName.clear();
    LevelParser::levelElements.clear();
    engine().loadScene(editorScene);
}

void menuPageGlidora::retry() {
    status.clear();
    if (TarnJsonListParser* l = lists()) l->restart();
}

// --- Rows -------------------------------------------------------------------------------------

std::vector<LevelRow> menuPageGlidora::rowsOf(Page shown) {
    switch (shown) {
        case Page::MyLevels:
            return level_rows::created(store());
        case Page::Downloaded:
            return level_rows::downloaded(store());
        case Page::Newest:
            return level_rows::fromServer(TarnJsonListParser::AllUserLevelsList, store());
        case Page::Top:
            return level_rows::fromServer(TarnJsonListParser::TopUserLevelsList, store());
        case Page::Daily:
            return level_rows::daily(store());
    }
    // Reached only for a value outside the enumerators. With no default in the switch, the
    // compiler can point out a Page that was added without a case.
    return {};
}

bool menuPageGlidora::offline() const {
    // These two pages are filled from the phone's store, so a lost server does not concern them.
    // On the others a missing list parser counts as unreachable too.
    if (page == Page::MyLevels || page == Page::Downloaded) return false;
    const TarnJsonListParser* l = lists();
    return !l || l->unreachable();
}

// --- Every frame ------------------------------------------------------------------------------

void menuPageGlidora::update() {
    // Comes before the input check, so outcomes are reported even when there is no input system.
    noteFetchOutcome();
    const Input* input = engine().system<Input>();
    if (!input) return;
    const Layout l = layout();
    const glm::vec2 p = input->pointerPosition();
    const float y = l.h - p.y;  // the pointer counts from the bottom, the page from the top
    // A press counts over the whole list area of layout(), the strip of creator tiles included,
    // because drawCreators shortens only the copy that drawRows holds.
    scroller_.step(y, input->pointerPressed() && l.list.contains(p.x, y), input->pointerHeld());
}

void menuPageGlidora::noteFetchOutcome() {
    LevelParser* parser = LevelParser::mee;
    if (!parser) return;
    // The fetch is over once its routine no longer runs. An empty fetchError leaves the status as
    // it is, and clearing waitingFor_ makes sure that each fetch is reported once.
    if (!waitingFor_.empty() && !parser->isRoutineRunning("loadLevel")) {
        if (!parser->fetchError.empty()) {
            status = "Could not open level " + waitingFor_ + ": " +
                     (parser->fetchError == "HTTP 404" ? std::string("no level has that code")
                                                       : parser->fetchError);
        }
        waitingFor_.clear();
    }
    // The state stays at Sending from the upload through the registration that follows it, so the
    // code is announced only after the server has accepted both.
    if (watchingPublish_ && parser->publishState != LevelParser::PublishState::Sending) {
        watchingPublish_ = false;
        status = parser->publishState == LevelParser::PublishState::Published
                     ? "Published: level code " + parser->FileName
                     : "The level server could not be reached; the level stays on this phone";
    }
}

void menuPageGlidora::onGui() {
    const Layout l = layout();
    if (l.w <= 0 || l.h <= 0) return;
    // The unit in hundredths, so that font sizes come out as whole numbers: at l.u = 1.5 the title
    // gets 40 * 150 / 100 = 60. The styles are made anew on each pass because the window may have
    // changed its size.
    const int u = static_cast<int>(l.u * 100);
    title_ = text(40 * u / 100, {1, 1, 1, 1});
    // "DOWNLOADED" must fit a fifth of a phone held upright.
    const int tabFont = std::min(22 * u / 100, static_cast<int>(l.tabs[0].width / 7.5f));
    tab_ = filled(kRowFill, tabFont);
    tabOn_ = filled(kAccent, tabFont);
    rowStyle_ = filled(kRowFill, 26 * u / 100);
    small_ = filled(kCyan, 20 * u / 100);
    creator_ = filled({0.35f, 0.2f, 0.55f, 0.95f}, 20 * u / 100);
    note_ = text(22 * u / 100, kDim);
    username_style.fontSize = 24 * u / 100;
    drawHeader(l);
    drawTabs(l);
    drawFields(l);
    drawRows(l);
    drawStatus(l);
}

void menuPageGlidora::drawHeader(const Layout& l) {
    Gui::label(l.title, "LEVELS", title_);
    if (Gui::button(l.back, "BACK", small_)) engine().loadScene(homeScene);
}

void menuPageGlidora::drawTabs(const Layout& l) {
    for (std::size_t i = 0; i < l.tabs.size(); ++i) {
        // The index is cast straight to a Page, so the tabs, kTabCaptions and the enumerators have
        // to keep the same order.
        const auto shown = static_cast<Page>(i);
        // A tap changes the page before drawRows runs in the same pass, so the new rows appear at
        // once.
        if (Gui::button(l.tabs[i], kTabCaptions[i], shown == page ? tabOn_ : tab_)) showPage(shown);
    }
}

void menuPageGlidora::drawFields(const Layout& l) {
    Gui::label(l.nameLabel, "NAME", note_);
    if (Gui::textField(l.name, playerNametext, kNameLength, username_style, keepNameCharacters))
        saveName();
    Gui::label(l.codeLabel, "CODE", note_);
    Gui::textField(l.code, levelcodetext, kCodeLength, username_style, keepCodeCharacters);
    if (Gui::button(l.open, "OPEN", small_)) openCode();
    if (Gui::button(l.create, "NEW LEVEL", small_)) createNew();
    // The scene is looked up first, so where it does not exist the button is not drawn at all.
    if (engine().scenes().byName(straightCourseScene) &&
        Gui::button(l.straight, "STRAIGHT COURSE", small_))
        engine().loadScene(straightCourseScene);
}

// Goes through the list in its own order and keeps the first row of each creator, stopping at
// kCreatorTiles. Levels by A, B and A again give two tiles, and A's tile plays the first of A's
// levels.
std::vector<LevelRow> menuPageGlidora::creatorTiles() const {
    std::vector<LevelRow> tiles;
    for (const LevelRow& row :
         level_rows::fromServer(TarnJsonListParser::AllUserLevelsList, store())) {
        if (row.creator.empty()) continue;
        const bool seen = std::any_of(tiles.begin(), tiles.end(),
                                      [&](const LevelRow& t) { return t.creator == row.creator; });
        if (!seen) tiles.push_back(row);
        if (tiles.size() == kCreatorTiles) break;
    }
    return tiles;
}

// Takes its strip off the top of `list`, 48 + 8 = 56 units, so the caller's rows begin below it.
// With no tiles the rectangle stays whole.
void menuPageGlidora::drawCreators(const Layout& l, GuiRect& list) {
    const std::vector<LevelRow> tiles = creatorTiles();
    if (tiles.empty()) return;
    const float height = 48 * l.u, gap = 8 * l.u, width = 150 * l.u;
    float x = list.x;
    for (const LevelRow& tile : tiles) {
        // Only tiles that fit entirely are drawn: with u = 1 and a list from 20 to 700, the fourth
        // ends at 644 and a fifth would end at 802.
        if (x + width > list.x + list.width) break;
        const std::string shown = tile.creator.substr(0, GetImage::kShownNameLength);
        if (Gui::button({x, list.y, width, height}, shown, creator_)) playRow(tile);
        x += width + gap;
    }
    list.y += height + gap;
    list.height -= height + gap;
}

void menuPageGlidora::drawRows(const Layout& given) {
    // A copy, because drawCreators may shorten the list for this pass.
    Layout l = given;
    if (page == Page::Newest) drawCreators(l, l.list);
    const std::vector<LevelRow> rows = rowsOf(page);
    const float pitch = l.rowHeight + l.rowGap;
    scroller_.setExtent(l.list.height, pitch * static_cast<float>(rows.size()));
    if (rows.empty()) {
        std::string why = "No levels here yet.";
        const TarnJsonListParser* lists = TarnJsonListParser::mee;
        // The order matters: a lost server and a list still loading are checked before the plain
        // "nothing here" texts, which would otherwise be said of a list that has not arrived.
        if (offline()) {
            why = "Can't reach the level server.";
        } else if (page == Page::MyLevels) {
            why = "No levels yet: NEW LEVEL builds one.";
        } else if (page == Page::Downloaded) {
            why = "Levels you ride show up here.";
        } else if (lists && ((page == Page::Newest && lists->newestState == ListState::Loading) ||
                             (page == Page::Top && lists->topState == ListState::Loading) ||
                             (page == Page::Daily && lists->dailyState == ListState::Loading))) {
            why = "Loading levels...";
        } else if (page == Page::Daily) {
            why = "No challenge yet today: publish the first level!";
        }
        Gui::label({l.list.x, l.list.y, l.list.width, l.rowHeight}, why, note_);
    }
    // Rows from an earlier fetch can still be there when the server is lost, so RETRY is drawn
    // with or without them, and only an empty page ends here.
    if (offline()) {
        const GuiRect retryRect{l.list.x, l.list.y + l.rowHeight, 160 * l.u, 52 * l.u};
        if (Gui::button(retryRect, "RETRY", small_)) retry();
        if (rows.empty()) return;
    }
    // The offset moves the rows up; while offline they start two rows lower, which keeps them
    // clear of the RETRY button.
    const float top = l.list.y - scroller_.offset() + (offline() ? pitch * 2 : 0);
    // Only the rows wholly inside the list are drawn: a row cut by the fields above it would
    // take their taps.
    const auto first = static_cast<std::size_t>(std::max(0.0f, (l.list.y - top) / pitch));
    for (std::size_t i = first; i < rows.size(); ++i) {
        const GuiRect rect{l.list.x, top + pitch * static_cast<float>(i), l.list.width,
                           l.rowHeight};
        // The division above rounds down to a row that may be cut: with an offset of 100 and a
        // pitch of 92 it gives row 1, which starts 8 pixels above the list and is skipped. The
        // half pixel spares a row that rounding has put just over the edge.
        if (rect.y < l.list.y - 0.5f) continue;
        if (rect.y + rect.height > l.list.y + l.list.height) break;
        drawRow(l, rows[i], rect);
    }
}

void menuPageGlidora::drawRow(const Layout& l, const LevelRow& row, const GuiRect& rect) {
    const bool mine = page == Page::MyLevels;
    const float actionWidth = 130 * l.u;
    // The phone keeps a published level's text too, so its maker can still edit it; a save
    // over it then updates the published level.
    const int actions = mine ? 2 : 0;
    GuiRect face = rect;
    // Keeps the row's own button clear of the action buttons, so that one tap cannot hit both: two
    // actions take 2 * (130 + 8) = 276 units, and a row of 680 keeps 404.
    face.width -= (actionWidth + 8 * l.u) * static_cast<float>(actions);
    // A tap rides the level; the release that ends a drag does not.
    if (Gui::button(face, "", rowStyle_) && !scroller_.dragged()) playRow(row);
    const float pad = 16 * l.u;
    GuiStyle nameStyle = title_;
    nameStyle.fontSize = rowStyle_.fontSize;
    Gui::label({face.x + pad, face.y + 4 * l.u, face.width - 2 * pad, face.height * 0.5f},
               (page == Page::Daily ? "Today: " : "") + row.name +
                   (mine && !row.published ? "   (on this phone)" : ""),
               nameStyle);
    Gui::label(
        {face.x + pad, face.y + face.height * 0.5f, face.width - 2 * pad, face.height * 0.45f},
        level_rows::describe(row), note_);
    if (!mine) return;
    GuiRect action{face.x + face.width + 8 * l.u, rect.y, actionWidth, rect.height};
    // EDIT needs the text on the phone. Its place stays empty without it, so SHARE or PUBLISH
    // keeps the same column in every row.
    if (row.stored && Gui::button(action, "EDIT", small_)) editRow(row);
    action.x += actionWidth + 8 * l.u;
    if (row.published) {
        if (Gui::button(action, "SHARE", small_)) shareRow(row);
    } else if (Gui::button(action, "PUBLISH", small_)) {
        publishRow(row);
    }
}

void menuPageGlidora::drawStatus(const Layout& l) {
    if (!status.empty()) Gui::label(l.statusLine, status, note_);
}

}  // namespace lr
