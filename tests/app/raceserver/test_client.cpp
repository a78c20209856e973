/*
 * Drives one connection from the test's own thread: pump() moves what the connection has received
 * into events, and the queries read that list. The waits pump through eventually() and search the
 * whole history, so something that came before the wait began also satisfies it.
 */
#include "tests/app/raceserver/test_client.h"

#include "tests/app/raceserver/server_runner.h"

namespace lr::raceserver {

TestClient::TestClient(int port, const std::string& name, bool waitWelcome) {
    net.connect("127.0.0.1", static_cast<std::uint16_t>(port), name);
    if (!waitWelcome) return;
    // If no welcome comes in time, id stays empty and nothing is reported here.
    if (auto welcome = waitFor(FrameKind::Welcome)) id = welcome->text;
}

void TestClient::pump() {
    for (RealtimeEvent& e : net.poll()) events.push_back(std::move(e));
}

void TestClient::automatch(int min, int max, std::uint64_t mask, std::uint32_t variant) {
    Frame f;
    f.kind = FrameKind::Automatch;
    f.minPlayers = static_cast<std::uint8_t>(min);
    f.maxPlayers = static_cast<std::uint8_t>(max);
    f.mask = mask;
    f.variant = variant;
    send(f);
}

void TestClient::friendsRoom(int min, int max, std::uint32_t variant) {
    Frame f;
    f.kind = FrameKind::CreateFriendsRoom;
    f.minPlayers = static_cast<std::uint8_t>(min);
    f.maxPlayers = static_cast<std::uint8_t>(max);
    f.variant = variant;
    send(f);
}

std::vector<Frame> TestClient::frames(FrameKind kind) const {
    std::vector<Frame> out;
    for (const RealtimeEvent& e : events) {
        if (e.kind == RealtimeEvent::Kind::Received && e.frame.kind == kind) out.push_back(e.frame);
    }
    return out;
}

std::optional<Frame> TestClient::waitFor(FrameKind kind,
                                         const std::function<bool(const Frame&)>& ok) {
    std::optional<Frame> found;
    eventually(
        [&] {
            // Searched from the oldest on, so a second wait for the same kind returns the same
            // frame unless `ok` tells them apart.
            for (const Frame& f : frames(kind)) {
                if (!ok || ok(f)) {
                    found = f;
                    return true;
                }
            }
            return false;
        },
        [&] { pump(); });
    return found;
}

nlohmann::json TestClient::lastRoom() const {
    const auto rooms = frames(FrameKind::RoomState);
    // The room travels as JSON text in the frame's tail; before the first one the result is null.
    return rooms.empty() ? nlohmann::json() : nlohmann::json::parse(rooms.back().tail);
}

nlohmann::json TestClient::waitRoom(const std::function<bool(const nlohmann::json&)>& ok) {
    nlohmann::json room;
    eventually(
        [&] {
            room = lastRoom();
            return !room.is_null() && ok(room);
        },
        [&] { pump(); });
    // After a timeout, room still holds the last state looked at, which may not satisfy `ok`, so
    // it is asked again. `ok` must therefore bear repeated calls.
    return !room.is_null() && ok(room) ? room : nlohmann::json();
}

bool TestClient::waitFailed(double seconds) {
    return eventually(
        [&] {
            for (const RealtimeEvent& e : events) {
                if (e.kind == RealtimeEvent::Kind::ConnectionFailed) return true;
            }
            return false;
        },
        [&] { pump(); }, seconds);
}

std::vector<std::pair<std::string, std::string>> TestClient::messages() const {
    std::vector<std::pair<std::string, std::string>> out;
    // In a relayed frame the text is the sender's id and the tail is the payload.
    for (const Frame& f : frames(FrameKind::Relayed)) out.emplace_back(f.text, f.tail);
    return out;
}

}  // namespace lr::raceserver
