#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "race/race_bridge.h"
#include "tests/app/raceserver/server_runner.h"

namespace lr::test {

/// A temporary folder removed with everything in it at the end of the test.
struct TempDir {
    TempDir();
    ~TempDir();
    std::filesystem::path path;
};

/// One game: an engine with a progress store, a player name and a race bridge. Every event
/// the bridge raises is written into `seen` as a short line ("invite:true", "message:p1:2").
class BridgePlayer {
public:
    static constexpr const char* kNameKey = "myuname";

    BridgePlayer(int port, const std::string& name);

    /// Frames of the virtual clock (the network runs on its own) until `done`; false when it
    /// never came true within the real-time bound.
    bool stepUntil(const std::function<bool()>& done, double seconds = 10.0);
    /// Signs in and waits for the participant id.
    bool signIn();
    bool saw(const std::string& line) const;

    TempDir dir;
    Engine engine;
    RaceBridge* bridge = nullptr;
    std::vector<std::string> seen;
};

/// Steps every player's frames together until `done`.
bool stepAllUntil(const std::vector<BridgePlayer*>& players, const std::function<bool()>& done,
                  double seconds = 10.0);

}  // namespace lr::test
