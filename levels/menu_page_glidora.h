#pragma once

#include <string>
#include <vector>

#include "levels/level_row.h"
#include "levels/level_row_scroller.h"
#include "platform/core/component.h"
#include "platform/ui/gui_rect.h"
#include "platform/ui/gui_style.h"

namespace lr {

class KeyValueStore;
class TarnJsonListParser;

/// The level pages: the levels made on this phone, those opened here, the server's newest and
/// top levels and the day's challenge, as rows the player drags up and down and taps to ride;
/// the player-name and level-code fields; buttons to a new level and to the straight course;
/// and, while the server cannot be reached, a message with Retry.
///
/// Rows of levels made here carry Edit, and Publish while unpublished or Share once published.
/// Everything is drawn by the interface pass and laid out from the screen's size, so both
/// window shapes work.
class menuPageGlidora : public Component {
public:
    enum class Page { MyLevels, Downloaded, Newest, Top, Daily };
    static constexpr int kNameLength = 8;
    static constexpr int kCodeLength = 6;
    static constexpr std::size_t kCreatorTiles = 10;

    /// The texts being edited.
    std::string playerNametext;
    std::string levelcodetext;
    /// The scene of the straight course; its button shows only while a scene of that name
    /// is registered.
    std::string straightCourseScene = "StraightCourse";
    std::string editorScene = "LevelEditor";
    std::string playScene = "LevelPlay";
    std::string homeScene = "Menu";
    /// The style every text field and button of the page uses.
    GuiStyle username_style = GuiStyle::textField();

    Page page = Page::Newest;
    /// The last thing the page told the player ("Copied ...", "Opening ...").
    std::string status;

    std::string typeName() const override { return "menuPageGlidora"; }
    void awake() override;
    void update() override;
    void onGui() override;

    /// What each control does; the buttons call these, and so can tests.
    void showPage(Page shown);
    void playRow(const LevelRow& row);
    void editRow(const LevelRow& row);
    void publishRow(const LevelRow& row);
    void shareRow(const LevelRow& row);
    void openCode();
    /// The name field's edit: keeps what a name may hold, then stores it as the player's name.
    void setPlayerName(std::string name);
    void createNew();
    void retry();
    /// The rows of the page shown, read afresh.
    std::vector<LevelRow> rowsOf(Page shown);
    /// Whether the page shown waits on the server and cannot reach it.
    bool offline() const;

    /// The makers of the newest levels, each once, newest first, for the strip of creators'
    /// tiles over the newest page: a tile shows the name's first 8 characters and rides that
    /// maker's newest level.
    std::vector<LevelRow> creatorTiles() const;

    /// The edit rules of the two fields: letters, digits and blanks; digits and blanks.
    static void keepNameCharacters(std::string& text);
    static void keepCodeCharacters(std::string& text);

private:
    struct Layout;
    Layout layout() const;
    KeyValueStore& store() const;
    TarnJsonListParser* lists() const;
    void drawHeader(const Layout& l);
    void drawTabs(const Layout& l);
    void drawFields(const Layout& l);
    void drawRows(const Layout& l);
    void drawCreators(const Layout& l, GuiRect& list);
    void drawRow(const Layout& l, const LevelRow& row, const GuiRect& rect);
    void drawStatus(const Layout& l);
    void noteFetchOutcome();
    void saveName();

    LevelRowScroller scroller_;
    GuiStyle title_, tab_, tabOn_, rowStyle_, small_, note_, creator_;
    std::string waitingFor_;
    bool watchingPublish_ = false;
};

}  // namespace lr
