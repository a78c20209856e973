#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/realtime_client.h"

namespace lr::raceserver {

/// One player talking raw frames to the server: keeps every event it got.
class TestClient {
public:
    /// Connects as `name`; with `waitWelcome` waits for the participant id.
    TestClient(int port, const std::string& name, bool waitWelcome = true);

    void pump();
    void send(const Frame& f, bool reliable = true) { net.send(f, reliable); }
    void automatch(int min, int max, std::uint64_t mask, std::uint32_t variant);
    void friendsRoom(int min, int max, std::uint32_t variant = 0);

    /// Frames of that kind received so far.
    std::vector<Frame> frames(FrameKind kind) const;
    /// Waits until a frame of `kind` satisfying `ok` has come; returns the first one.
    std::optional<Frame> waitFor(FrameKind kind, const std::function<bool(const Frame&)>& ok = {});
    /// Waits until the newest room state satisfies `ok`; returns it (null JSON when it never
    /// did).
    nlohmann::json waitRoom(const std::function<bool(const nlohmann::json&)>& ok);
    nlohmann::json lastRoom() const;
    /// Waits for the connection to fail; true when it did.
    bool waitFailed(double seconds = 10.0);
    /// Payloads relayed to this client, with their sender ids.
    std::vector<std::pair<std::string, std::string>> messages() const;

    RealtimeClient net;
    std::string id;
    std::vector<RealtimeEvent> events;
};

}  // namespace lr::raceserver
