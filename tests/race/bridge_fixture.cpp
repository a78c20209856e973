/*
 * Lets tests run several complete games in one process against a race server. Each player owns an
 * engine, a progress store in its own temporary folder and a bridge whose events are turned into
 * lines of text. Tests start an action, step frames until a condition holds and then look for the
 * expected lines; with several players all the engines have to be stepped together, because each
 * handles its events in its own frames.
 */
#include "tests/race/bridge_fixture.h"

#include <stdlib.h>

#include <algorithm>

#include "platform/store/store_system.h"

namespace lr::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "lr-race-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place. If it fails, path stays empty and the
    // destructor removes nothing.
    if (mkdtemp(pattern.data())) path = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The overload with an error code reports failure without throwing, which a destructor must
    // not do.
    if (!path.empty()) fs::remove_all(path, ec);
}

BridgePlayer::BridgePlayer(int port, const std::string& name) {
    engine.addSystem(std::make_unique<StoreSystem>(
        std::make_unique<KeyValueStore>(KeyValueStore::fileIn(dir.path), engine.log())));
    // The store system must already be added, and the name is saved before the bridge that looks
    // it up under nameKey exists.
    progressStore(engine).setText(kNameKey, name);
    RaceBridgeConfig config;
    config.port = static_cast<std::uint16_t>(port);
    config.nameKey = kNameKey;
    bridge = &engine.addSystem(std::make_unique<RaceBridge>(engine, config));
    RaceBridgeEvents& e = bridge->events();
    // The handlers keep this, so a player must stay at its address; what points to a string
    // literal, which lives as long as the program.
    auto flag = [this](const char* what) {
        return [this, what](bool ok) {
            seen.push_back(std::string(what) + (ok ? ":true" : ":false"));
        };
    };
    auto text = [this](const char* what) {
        return [this, what](const std::string& s) { seen.push_back(std::string(what) + ":" + s); };
    };
    e.invitationReceived.add(text("invitation"));
    e.invitationRemoved.add(text("removed"));
    e.waitingRoomCompleted.add(flag("waiting"));
    e.invitationInboxCompleted.add(flag("inbox"));
    e.invitePlayersCompleted.add(flag("invite"));
    e.authenticationCompleted.add(flag("auth"));
    e.peerLeft.add(text("left"));
    e.connectionFailed.add([this] { seen.push_back("failed"); });
    e.messageReceived.add([this](const std::string& from, const std::vector<std::uint8_t>& b) {
        // The payload is taken as text: the byte J from p1 becomes "message:p1:J".
        seen.push_back("message:" + from + ":" + std::string(b.begin(), b.end()));
    });
}

bool BridgePlayer::stepUntil(const std::function<bool()>& done, double seconds) {
    return raceserver::eventually(
        done, [this] { engine.frame(Engine::kVirtualFrame); }, seconds);
}

bool BridgePlayer::signIn() {
    bridge->authenticate();
    return stepUntil([&] { return bridge->isSignedIn(); });
}

bool BridgePlayer::saw(const std::string& line) const {
    return std::find(seen.begin(), seen.end(), line) != seen.end();
}

bool stepAllUntil(const std::vector<BridgePlayer*>& players, const std::function<bool()>& done,
                  double seconds) {
    return raceserver::eventually(
        done,
        [&] {
            for (BridgePlayer* p : players) p->engine.frame(Engine::kVirtualFrame);
        },
        seconds);
}

}  // namespace lr::test
