/*
 * Runs the level parser and the list parser against HTTP servers on the loopback address. A level
 * is first uploaded and then registered, and both must succeed before it counts as published;
 * otherwise it stays saved on the phone. The lists are fetched page by page into static lists,
 * which outlive the component that filled them. Some tests use the real level server, others a
 * scripted one that gives answers of the test's choosing. Requests make progress only while the
 * engine is pumped, so a test waits for a state to change before it checks results.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "editor/main_view.h"
#include "levels/level_server_address.h"
#include "levels/owner_token.h"
#include "levels/prev_created.h"
#include "levels/tarn_json_list_parser.h"
#include "runner/level_complete.h"
#include "tests/levels/scripted_server.h"
#include "tests/levels/server_fixture.h"

namespace lr {
namespace {

using PublishState = LevelParser::PublishState;

class LevelServerClient : public ServerFixture {
protected:
    // Makes a new list component and pumps until none of its three loads is still running. The
    // result of the wait is not checked here, so a wait that gives up shows in the caller's
    // expectations. The rows land in static lists, which is why callers can ignore the returned
    // component.
    TarnJsonListParser& fetchLists() {
        auto& lists = engine.createObject("lists").addComponent<TarnJsonListParser>();
        pumpUntil([&] {
            return lists.newestState != TarnJsonListParser::ListState::Loading &&
                   lists.topState != TarnJsonListParser::ListState::Loading &&
                   lists.dailyState != TarnJsonListParser::ListState::Loading;
        });
        return lists;
    }
};

TEST_F(LevelServerClient, APublishedLevelIsListedOpenedAndCounted) {
    startLevelServer();
    levelComplete::NameString = "Ann Lee";
    const std::string name = publishThreePieces();
    ASSERT_EQ(parser().publishState, PublishState::Published);
    EXPECT_EQ(store().getText("createulevels"), name);
    EXPECT_EQ(store().getText(name + "ispublished"), "true");
    EXPECT_EQ(store().getText(name + "uname"), "Ann Lee");
    EXPECT_EQ(store().getText("lastlevel"), "_" + name);

    fetchLists();
    ASSERT_EQ(TarnJsonListParser::AllUserLevelsList.size(), 1u);
    const UserLevel& listed = TarnJsonListParser::AllUserLevelsList[0];
    EXPECT_EQ(listed.uname, "Ann Lee");
    EXPECT_EQ(listed.levelname, name);
    EXPECT_EQ(listed.played, "0");
    EXPECT_EQ(listed.stars, 0) << "unrated";
    EXPECT_EQ(TarnJsonListParser::TopUserLevelsList.size(), 1u);
    EXPECT_EQ(TarnJsonListParser::dailyChallengelevelName, name);

    // A list entry that already ends in ".xml" is fetched from the same address, and its play
    // is counted under the bare name.
    goTo("Menu");
    parser().openLevel(name + ".xml", false);
    ASSERT_TRUE(pumpUntil([&] { return engine.activeScene() == "LevelPlay"; }))
        << parser().fetchError;
    EXPECT_EQ(parser().spawnLevelPieces(), 3);
    // The play is counted apart from the fetch of the level, so the test waits for the log line
    // before it asks for the lists again; the server could otherwise still answer "0".
    ASSERT_TRUE(pumpUntil([&] { return engine.log().contains("added play count +++"); }));

    // The lists went with the scene they were in; the pages make them again.
    fetchLists();
    ASSERT_EQ(TarnJsonListParser::AllUserLevelsList.size(), 1u);
    EXPECT_EQ(TarnJsonListParser::AllUserLevelsList[0].played, "1");
}

TEST_F(LevelServerClient, EveryFailureFallsBackToASaveOnThePhone) {
    // Nothing listens: the upload fails; then a server that refuses the upload.
    useServer("http://127.0.0.1:1");
    const std::string offline = publishThreePieces();
    EXPECT_EQ(parser().publishState, PublishState::SavedLocally);
    EXPECT_EQ(store().getText(offline + "ispublished"), "false");
    EXPECT_FALSE(store().getText(offline).empty()) << "the level text is kept";
    EXPECT_TRUE(engine.log().contains("Error during upload: "));
    // No upload got through, so lastlevel stays empty. It is set by the upload and not by the
    // registration, as the test with the scripted answers shows.
    EXPECT_EQ(store().getText("lastlevel"), "");

    // The level saved offline is published later from its row, once the server is there.
    startLevelServer();
    // Works from the text kept in the store and publishes it under the name it was saved with.
    parser().publishStoredLevel(offline);
    pumpUntil([&] { return parser().publishState != PublishState::Sending; });
    EXPECT_EQ(parser().publishState, PublishState::Published);
    EXPECT_EQ(store().getText(offline + "ispublished"), "true");
}

TEST_F(LevelServerClient, AFetchThatFailsLeavesThePlayerWhereTheyWere) {
    startLevelServer();
    goTo("Menu");
    parser().openLevel("654321", false);
    pumpUntil([&] { return !parser().isRoutineRunning("loadLevel"); });
    // The 404 ends the routine before any change of scene, so the menu is still active.
    EXPECT_EQ(parser().fetchError, "HTTP 404");
    EXPECT_EQ(engine.activeScene(), "Menu");

    // A name with path characters is refused before a routine starts. Nothing needs pumping: the
    // error is set when the call returns.
    parser().openLevel("../etc/passwd", false);
    EXPECT_EQ(parser().fetchError, "not a level name");
    EXPECT_FALSE(parser().isRoutineRunning("loadLevel"));
}

/// The registration's answer decides, exactly: only the body "success" publishes.
TEST_F(LevelServerClient, OnlyTheAnswerSuccessRegisters) {
    struct Case {
        const char* answer;
        PublishState expected;
    };
    for (const Case& c :
         {Case{"success", PublishState::Published}, Case{"Success", PublishState::SavedLocally},
          Case{"success\n", PublishState::SavedLocally}}) {
        SCOPED_TRACE(c.answer);
        ScriptedServer scripted;
        scripted.post("/apps/glidoras/uploadxml.php", [](auto&, httplib::Response& res) {
            res.set_content("stored, more or less", "text/plain");  // any 200 body uploads
        });
        // The case is captured by reference. That holds because the server lives inside the loop
        // body, and its destructor joins the thread before the loop moves on to the next case.
        scripted.get("/apps/glidoras/register.php", [&](auto&, httplib::Response& res) {
            res.set_content(c.answer, "text/plain");
        });
        scripted.start();
        useServer(scripted.root());
        // Pieces and edit state are static: without this reset the next case would save the
        // earlier pieces too and overwrite the earlier level instead of taking a new name.
        MainView::allobjs.clear();
        prevCreated::lvledit = false;
        store().setText("lastlevel", "");
        const std::string name = publishThreePieces();
        EXPECT_EQ(parser().publishState, c.expected);
        EXPECT_EQ(store().getText("lastlevel"), "_" + name) << "the upload counted";
        // Unlike lastlevel, this key follows the registration: "Success" and "success" with a line
        // break both leave it at "false", although the upload went through.
        EXPECT_EQ(store().getText(name + "ispublished"),
                  c.expected == PublishState::Published ? "true" : "false");
    }
}

TEST_F(LevelServerClient, UploadAndRegistrationCarryTheOwnerAndTheName) {
    ScriptedServer scripted;
    scripted.post("/apps/glidoras/uploadxml.php",
                  [](auto&, httplib::Response& res) { res.set_content("success", "text/plain"); });
    scripted.get("/apps/glidoras/register.php",
                 [](auto&, httplib::Response& res) { res.set_content("success", "text/plain"); });
    scripted.start();
    useServer(scripted.root());
    const std::string name = publishThreePieces();  // with an empty player name

    const std::string token = store().getText(owner_token::kKey);
    ASSERT_TRUE(owner_token::isWellFormed(token)) << "made on first use";
    // Only the upload is a form; the registration is a GET and appears among the requests alone.
    ASSERT_EQ(scripted.forms().size(), 1u);
    // The fields stand in the order of their names, because httplib keeps them in a sorted map, so
    // this does not check the order in which they were sent. The file is noted by its file name
    // and not by its content.
    EXPECT_EQ(scripted.forms()[0],
              (std::vector<std::string>{"action=Upload Data", "fileUpload=" + name + ".xml",
                                        "owner=" + token}));
    const auto requests = scripted.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The second request is the registration, sent after the upload. An empty player name still
    // sends its "uname=" parameter.
    EXPECT_EQ(requests[1], "/apps/glidoras/register.php?uname=&levelname=" + name +
                               "&emailid=temail&owner=" + token);
    for (const std::string& line : engine.log().lines()) {
        EXPECT_EQ(line.find(token), std::string::npos) << "the token is never logged: " << line;
    }
    EXPECT_EQ(owner_token::get(store()), token) << "kept, not made again";
}

/// Paging: a page is asked for only after the one before it has been handled, and a page that
/// ends the list keeps what came before.
class ListPaging : public ServerFixture {
protected:
    /// Serves list pages from `page(need)`; returns the requests seen once paging stopped.
    std::vector<std::string> pageThrough(std::function<std::string(int)> page) {
        // Both list scripts serve the same pages, so the two lists page alike. The handlers copy
        // `page` because they stay with the server after this function has returned.
        for (const char* script : {"/apps/glidoras/list_new.php", "/apps/glidoras/list_top.php"}) {
            scripted.get(script, [page](const httplib::Request& req, httplib::Response& res) {
                res.set_content(page(std::stoi(req.get_param_value("need"))), "application/json");
            });
        }
        scripted.get("/apps/glidoras/dailychanllenge.php", [](auto&, httplib::Response& res) {
            res.set_content("123456\n", "text/plain");
        });
        scripted.start();
        useServer(scripted.root());
        // The server must be running and its address set by now, since the component begins
        // loading with no further call.
        lists = &engine.createObject("lists").addComponent<TarnJsonListParser>();
        pumpUntil([&] {
            return lists->newestState != TarnJsonListParser::ListState::Loading &&
                   lists->topState != TarnJsonListParser::ListState::Loading &&
                   lists->dailyState != TarnJsonListParser::ListState::Loading;
        });
        std::vector<std::string> newest;
        // The record mixes the requests of all three loads in order of arrival, so only those for
        // the newest list are picked out.
        for (const std::string& r : scripted.requests()) {
            if (r.starts_with("/apps/glidoras/list_new.php")) newest.push_back(r);
        }
        return newest;
    }
    // One list row as JSON. Stars are passed as text so that a test can send something that is not
    // a number: row("bad", "four") gives a row whose stars cannot be read.
    static std::string row(const std::string& name, const std::string& stars = "3") {
        return R"({"uname":"u )" + name + R"(","levelname":")" + name +
               R"(","played":"7","stars":")" + stars + R"("})";
    }
    ScriptedServer scripted;
    // Owned by the engine's object, so it must not be used once that object is destroyed.
    TarnJsonListParser* lists = nullptr;
};

TEST_F(ListPaging, TenFullPagesAreAskedForInOrderAndNoMore) {
    // Each page holds one row named after its number, so a skipped, repeated or misplaced page
    // would show in the names as well as in the requests.
    const auto requests = pageThrough(
        [](int need) { return R"({"alldata":[)" + row("p" + std::to_string(need)) + "]}"; });
    // The server would go on giving full pages; the limit of ten, need=0 to need=9, is what stops
    // the paging.
    ASSERT_EQ(requests.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(requests[i], "/apps/glidoras/list_new.php?need=" + std::to_string(i));
    }
    ASSERT_EQ(TarnJsonListParser::AllUserLevelsList.size(), 10u);
    EXPECT_EQ(TarnJsonListParser::AllUserLevelsList[9].levelname, "p9");
    EXPECT_EQ(lists->pageIndex, 10);
    EXPECT_EQ(lists->newestState, TarnJsonListParser::ListState::Done);
    EXPECT_EQ(TarnJsonListParser::dailyChallengelevelName, "123456\n") << "taken whole";
}

TEST_F(ListPaging, AnEmptyPageGoesOnAndAPageWithoutRowsEndsTheList) {
    // Page 1 has an empty "alldata" array and paging goes on; page 2 has no "alldata" at all and
    // ends it. Page 3 would bring a row named "never", which the counts below rule out.
    const auto requests = pageThrough([](int need) -> std::string {
        if (need == 0) return R"({"alldata":[)" + row("a") + "]}";
        if (need == 1) return R"({"alldata":[]})";
        if (need == 2) return R"({"other":1})";
        return R"({"alldata":[)" + row("never") + "]}";
    });
    EXPECT_EQ(requests.size(), 3u);
    ASSERT_EQ(TarnJsonListParser::AllUserLevelsList.size(), 1u);
    // A page without rows leaves the index at 101, whereas running through all ten pages leaves it
    // at 10.
    EXPECT_EQ(lists->pageIndex, 101);
    EXPECT_TRUE(engine.log().contains("List User leves not Availble Database empty..."));
}

TEST_F(ListPaging, BadRowsKeepWhatCameBefore) {
    pageThrough([](int need) -> std::string {
        if (need == 1) return "not json at all";
        // The second row lacks uname and stars and is still accepted with defaults. The third has
        // stars of "four", and the good row after it is lost with it.
        return R"({"alldata":[)" + row("first") + "," + R"({"levelname":"bare","played":"1"},)" +
               row("bad", "four") + "," + row("after") + "]}";
    });
    // Page 0 stops at the bad "stars": the two rows before it stay, the rest is dropped.
    ASSERT_EQ(TarnJsonListParser::AllUserLevelsList.size(), 2u);
    EXPECT_EQ(TarnJsonListParser::AllUserLevelsList[1].levelname, "bare");
    EXPECT_EQ(TarnJsonListParser::AllUserLevelsList[1].uname, "") << "missing reads empty";
    EXPECT_EQ(TarnJsonListParser::AllUserLevelsList[1].stars, 5) << "missing keeps 5";
    EXPECT_EQ(lists->newestState, TarnJsonListParser::ListState::Failed);
    EXPECT_FALSE(lists->unreachable()) << "the server answered; it is not offline";
}

TEST_F(ListPaging, EnteringThePagesAgainListsEveryLevelOnce) {
    pageThrough([](int need) -> std::string {
        // "{}" has no "alldata", so the list ends right after page 0.
        return need == 0 ? R"({"alldata":[)" + row("a") + "," + row("b") + "]}" : "{}";
    });
    ASSERT_EQ(TarnJsonListParser::AllUserLevelsList.size(), 2u);
    // The static lists survive the component that filled them. A second load that merely added its
    // rows would leave 4 entries instead of 2.
    engine.destroy(lists->gameObject());
    frames();
    auto& again = engine.createObject("lists").addComponent<TarnJsonListParser>();
    pumpUntil([&] { return again.newestState != TarnJsonListParser::ListState::Loading; });
    EXPECT_EQ(TarnJsonListParser::AllUserLevelsList.size(), 2u);
}

/// A server that takes the connection and never answers: the client's limit ends the request
/// and the lists say the server cannot be reached.
class SilentLevelServer : public ServerFixture {
protected:
    SilentLevelServer() {
        // Set in the constructor, so the limits are in place before the test body makes its first
        // request.
        httpLimits = {std::chrono::milliseconds(5000), std::chrono::milliseconds(300)};
    }
};

TEST_F(SilentLevelServer, TheLimitEndsTheRequestAndTheListsSaySo) {
    ScriptedServer silent;  // bound and listening, but never started: nobody reads the socket
    useServer(silent.root());
    auto& lists = engine.createObject("lists").addComponent<TarnJsonListParser>();
    ASSERT_TRUE(
        pumpUntil([&] { return lists.newestState != TarnJsonListParser::ListState::Loading; }));
    EXPECT_EQ(lists.newestState, TarnJsonListParser::ListState::Failed);
    // A request that got no answer counts as unreachable, while a page that arrived but could not
    // be read leaves the list Failed and still reachable.
    EXPECT_TRUE(lists.unreachable());
    EXPECT_NE(lists.lastError.find("timed out"), std::string::npos) << lists.lastError;
}

}  // namespace
}  // namespace lr
