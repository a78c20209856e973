// --race-server and --host-race: the game signs in where they say, with the stored name.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>

#include "app/game/game_app.h"
#include "game/saved_keys.h"
#include "platform/net/lan_discovery.h"
#include "platform/store/key_value_store.h"
#include "race/race_bridge.h"
#include "tests/app/raceserver/server_runner.h"

namespace lr {
namespace {

struct Folder {
    std::filesystem::path path;
    Folder() {
        std::string name = (std::filesystem::temp_directory_path() / "lr-race-app-XXXXXX").string();
        path = mkdtemp(name.data());
    }
    ~Folder() { std::filesystem::remove_all(path); }
};

GameOptions headlessAs(const Folder& dir, const std::string& name) {
    {
        Log log;
        KeyValueStore(KeyValueStore::fileIn(dir.path), log).setText(SavedKeys::UserNameKey, name);
    }
    GameOptions o;
    o.headless = true;
    o.seconds = 0.05;
    o.dataDir = dir.path;
    o.config = dir.path / "no-config.json";
    return o;
}

bool signedIn(GameApp& app) {
    RaceBridge* bridge = app.engine().system<RaceBridge>();
    return raceserver::eventually([&] { return bridge && bridge->isSignedIn(); },
                                  [&] { app.engine().frame(Engine::kVirtualFrame); });
}

int freeUdpPort() {
    const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(s);
    return ntohs(a.sin_port);
}

TEST(GameRaceFlags, RaceServerSignsInWithTheStoredName) {
    raceserver::ServerRunner server;
    Folder dir;
    GameOptions o = headlessAs(dir, "Ana");
    o.raceServer = "127.0.0.1:" + std::to_string(server.port());
    GameApp app(o);
    ASSERT_EQ(app.run(), 0);
    ASSERT_TRUE(signedIn(app));
    EXPECT_TRUE(server.logContains("is Ana"));
}

TEST(GameRaceFlags, HostRaceServesTheLanAndTheGameItself) {
    Folder dir;
    GameOptions o = headlessAs(dir, "Bob");
    const int port = freeUdpPort();
    o.raceServer = "127.0.0.1:" + std::to_string(port);
    o.hostRace = true;
    GameApp app(o);
    ASSERT_EQ(app.run(), 0);
    ASSERT_TRUE(signedIn(app));
    // Another game on the LAN finds it by asking.
    LanDiscovery discovery;
    ASSERT_TRUE(discovery.ask("127.0.0.1", kLanDiscoveryPort));
    ASSERT_TRUE(raceserver::eventually([&] { return discovery.poll(); }));
    EXPECT_EQ(discovery.hosts()[0].port, port);
    EXPECT_EQ(discovery.hosts()[0].name, "Bob");
}

}  // namespace
}  // namespace lr
