/*
 * Gives a test its own temporary folder, an in-process level server working out of it, and a clean
 * slate of the static level lists, names and server address that would otherwise leak from one
 * test into the next. The server picks its port and the game is then pointed at it over loopback.
 * Waiting is done by stepping frames, with the outcome read back from the parser.
 */
#include "tests/levels/server_fixture.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "levels/level_server_address.h"
#include "levels/tarn_json_list_parser.h"
#include "platform/net/http_system.h"
#include "runner/level_complete.h"

namespace lr {

namespace fs = std::filesystem;

ServerFixture::ServerFixture() {
    std::string pattern = (fs::temp_directory_path() / "lr-server-XXXXXX").string();
    // mkdtemp fills in the X's in place, so it needs a writable buffer; if it fails, serverDir
    // stays empty.
    if (mkdtemp(pattern.data())) serverDir = pattern;
    LevelServerAddress::clear();
    TarnJsonListParser::AllUserLevelsList.clear();
    TarnJsonListParser::TopUserLevelsList.clear();
    TarnJsonListParser::dailyChallengelevelName.clear();
    levelComplete::NameString.clear();
}

ServerFixture::~ServerFixture() {
    // The server goes before the folder it was started on is deleted.
    server.reset();
    LevelServerAddress::clear();
    levelComplete::NameString.clear();
    // The error_code overload keeps a failed delete from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(serverDir, ec);
}

void ServerFixture::SetUp() {
    engine.addSystem(std::make_unique<HttpSystem>(httpLimits));
}

void ServerFixture::startLevelServer() {
    server = std::make_unique<levelserver::EmbeddedLevelServer>(serverDir);
    useServer("http://127.0.0.1:" + std::to_string(server->port()));
}

void ServerFixture::useServer(const std::string& root) {
    LevelServerAddress::setServer(root);
}

bool ServerFixture::pumpUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 20000 && !done(); ++i) {
        frames();
        // Frames advance only the virtual clock; the sockets need real time, so 20000 rounds give
        // them at least 20 seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more, so that an answer brought in by the last frame still counts.
    return done();
}

std::string ServerFixture::publishThreePieces() {
    place("Ramp", {1.5f, 0, 0});
    place("Curve90", {-2, 0, 0});
    place("circle", {0, 0, 0});
    parser().saveLevel(false);
    pumpUntil([&] {
        return parser().publishState != LevelParser::PublishState::Sending &&
               !parser().isRoutineRunning("registerLevel");
    });
    return parser().FileName;
}

}  // namespace lr
