/*
 * Fetches the newest levels, the top levels and the daily challenge name as three coroutines that
 * restart() starts together. The two lists share getList(): it requests one page, has
 * level_list_page add the rows to the list, moves the page index on and starts itself again until
 * the index passes the last page or a failure ends the paging. The lists are process-wide, while
 * the states, indexes and error text belong to the component.
 */
#include "levels/tarn_json_list_parser.h"

#include "levels/level_list_page.h"
#include "levels/level_server_address.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/net/http_system.h"

namespace lr {

namespace {

constexpr std::string_view kNewestRoutine = "getTopLevelsList";
constexpr std::string_view kTopRoutine = "getTopRatedList";
constexpr std::string_view kDailyRoutine = "getDailyChallenge";
// A server's body quoted in a log line is cut here: it is outside text of any length.
constexpr std::size_t kQuotedBody = 200;

// A body of exactly 200 bytes is quoted whole; one of 250 becomes its first 200 bytes and three
// dots.
std::string cutForLog(const std::string& body) {
    return body.size() <= kQuotedBody ? body : body.substr(0, kQuotedBody) + "...";
}

}  // namespace

/// Which list a paging routine fills.
struct TarnJsonListParser::Paging {
    // Copied into each page's coroutine: the views refer to string literals, the pointers to
    // static lists and to members of the component running the routine, so they hold across
    // suspensions.
    std::string_view routine;
    std::string_view script;
    std::vector<UserLevel>* list;
    int* pageIndex;
    ListState* state;
};

void TarnJsonListParser::awake() {
    mee = this;
    restart();
}

// A newer instance may have taken mee before this one goes; its pointer is then left alone.
void TarnJsonListParser::onDestroy() {
    if (mee == this) mee = nullptr;
}

void TarnJsonListParser::restart() {
    // Stopping comes before clearing: a page still in flight could otherwise append to the emptied
    // list and move the index just reset.
    stopAllRoutines();
    AllUserLevelsList.clear();
    TopUserLevelsList.clear();
    pageIndex = 0;
    topPageIndex = 0;
    newestState = topState = dailyState = ListState::Loading;
    lastError.clear();
    unreachable_ = false;
    startAll();
}

void TarnJsonListParser::startAll() {
    startRoutine(kNewestRoutine, getTopLevelsList(pageIndex));
    startRoutine(kTopRoutine, getTopRatedList(topPageIndex));
    startRoutine(kDailyRoutine, getDailyChallenge());
}

Routine TarnJsonListParser::getTopLevelsList(int nm) {
    return getList({kNewestRoutine, "list_new.php", &AllUserLevelsList, &pageIndex, &newestState},
                   nm);
}

Routine TarnJsonListParser::getTopRatedList(int nm) {
    return getList({kTopRoutine, "list_top.php", &TopUserLevelsList, &topPageIndex, &topState}, nm);
}

// Takes paging by value because the coroutine outlives the caller's temporary; a reference would
// dangle.
Routine TarnJsonListParser::getList(Paging paging, int nm) {
    log().write("tarntm Loading Data from php");
    if (!LevelServerAddress::known()) {
        log().write("tarntm error getting top levels data: no level server is set");
        *paging.state = ListState::Failed;
        unreachable_ = true;
        co_return;
    }
    const std::string address =
        LevelServerAddress::base + std::string(paging.script) + "?need=" + std::to_string(nm);
    log().write("loading list w8.." + address);
    const HttpResponse answer = co_await httpClient(engine()).get(address);
    if (!answer.ok()) {
        log().write("tarntm error getting top levels data " + answer.error + " " +
                    cutForLog(answer.body));
        *paging.state = ListState::Failed;
        lastError = answer.error;
        unreachable_ = true;
        co_return;
    }
    const level_list_page::Result page = level_list_page::read(answer.body, *paging.list);
    using Outcome = level_list_page::Outcome;
    // An unreadable body fails the list but leaves unreachable_ alone, since the server did
    // answer.
    if (page.outcome == Outcome::NotAnObject || page.outcome == Outcome::BadStars) {
        *paging.pageIndex = kStopPaging;
        log().write(page.why);
        *paging.state = ListState::Failed;
        lastError = page.why;
        co_return;
    }
    if (page.outcome == Outcome::Read) {
        log().write("Succesfully created JSONObject");
    } else {
        *paging.pageIndex = kStopPaging;
        log().write(page.why);
    }
    *paging.pageIndex += 1;
    // After page 9 the index is 10, past kPages - 1, so the list is Done. An outcome that set
    // kStopPaging arrives here as 101 and also ends as Done, not Failed.
    if (*paging.pageIndex > kPages - 1) {
        log().write("tarn all list data loading done..");
        *paging.state = ListState::Done;
        co_return;
    }
    log().write("tarn loading next 100 data=" + std::to_string(*paging.pageIndex));
    // Started afresh under the same name, so a restart() stops the whole chain by its name.
    startRoutine(paging.routine, getList(paging, *paging.pageIndex));
}

Routine TarnJsonListParser::getDailyChallenge() {
    log().write("tarntm Loading Data from php");
    if (!LevelServerAddress::known()) {
        dailyState = ListState::Failed;
        unreachable_ = true;
        co_return;
    }
    const HttpResponse answer =
        co_await httpClient(engine()).get(LevelServerAddress::base + "dailychanllenge.php");
    if (!answer.ok()) {
        log().write("tarntm error getting daily challenge data " + answer.error + " " +
                    cutForLog(answer.body));
        // A 404 also ends as Failed, but leaves unreachable_ and lastError as they were.
        dailyState = ListState::Failed;
        // 404 is the server saying nobody has published yet, not that it cannot be reached.
        if (answer.status != 404) {
            unreachable_ = true;
            lastError = answer.error;
        }
        co_return;
    }
    dailyChallengelevelName = answer.body;
    log().write("dailyChallengelevelName=" + cutForLog(answer.body));
    dailyState = ListState::Done;
}

}  // namespace lr
