#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/user_level.h"
#include "platform/core/component.h"

namespace lr {

/// Fetches the server's level lists, page by page, and the day's challenge level into
/// process-wide lists the level pages read. Fetching begins when the component wakes.
///
/// Two lists are kept: the newest levels ("list_new.php") and the top levels ("list_top.php",
/// most played first). Each takes at most kPages pages of 100, strictly one after another: a
/// page is asked for only once the one before it has been handled. A page that fails ends
/// that list's paging and keeps what came before.
///
/// Each wake starts the lists afresh: entering the level pages again shows every level once,
/// not once per visit.
class TarnJsonListParser : public Component {
public:
    static constexpr int kPages = 10;
    /// Set to end a list's paging early.
    static constexpr int kStopPaging = 100;

    /// How far a list has come.
    enum class ListState { Loading, Done, Failed };

    /// The newest levels, page 0 first and each page in the server's order; only appended to
    /// while pages arrive. Readers take the count afresh each frame.
    static inline std::vector<UserLevel> AllUserLevelsList;
    /// The top levels, the same way.
    static inline std::vector<UserLevel> TopUserLevelsList;
    /// The day's challenge level as the server gave it, unchanged; empty until one arrives.
    static inline std::string dailyChallengelevelName;
    /// The live instance.
    static inline TarnJsonListParser* mee = nullptr;

    /// The next page of the newest list; kStopPaging once paging ended early.
    int pageIndex = 0;
    int topPageIndex = 0;
    /// Where each list stands, and the error text of the request that failed (a transport
    /// failure or an error status: the server could not be reached or refused).
    ListState newestState = ListState::Loading;
    ListState topState = ListState::Loading;
    ListState dailyState = ListState::Loading;
    std::string lastError;

    void awake() override;
    void onDestroy() override;
    std::string typeName() const override { return "TarnJsonListParser"; }

    /// Empties both lists and fetches everything again (the pages' Retry).
    void restart();
    /// Whether a request failed because the server could not be reached or refused it, as
    /// opposed to answering with something this game cannot read.
    bool unreachable() const { return unreachable_; }

    /// Fetches newest page `nm`, appends it and goes on to the next page.
    Routine getTopLevelsList(int nm);
    /// Fetches top page `nm` the same way.
    Routine getTopRatedList(int nm);
    /// Fetches the name of the day's challenge level.
    Routine getDailyChallenge();

private:
    struct Paging;
    Routine getList(Paging paging, int nm);
    void startAll();
    bool unreachable_ = false;
};

}  // namespace lr
