#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "app/raceserver/flood_gate.h"
#include "app/raceserver/player_records.h"
#include "app/raceserver/race_server_config.h"
#include "platform/net/enet_library.h"
#include "platform/net/keep_alive.h"
#include "platform/net/realtime_frame.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;
typedef struct _ENetPacket ENetPacket;

namespace lr::raceserver {

/// The race server: players connect over ENet with a display name and get a participant id;
/// they meet in rooms of 2 to 8 (automatch, a friends room with a code, or an invitation)
/// and the server relays their messages inside the room. It also keeps achievements and
/// leaderboards per display name.
///
/// A room's state goes to each member as JSON on every change:
///   {"roomId", "code" (friends rooms, else ""), "kind": "automatch"|"friends",
///    "status": "waiting"|"active", "minToStart", "maxPlayers", "variant", "creatorId",
///    "participants": [{"participantId", "displayName", "status": "joined"}...]}
///
/// Everything runs on the thread that calls run() (or serviceOnce()); only stop() and the
/// counters may be used from others. The main program, tests and a game hosting a race on
/// its LAN all build it the same way.
class RaceServer {
public:
    /// Counters for tests and the benchmark; safe to read from any thread.
    struct Counters {
        std::atomic<std::uint64_t> relayed{0};       ///< deliveries, one per recipient
        std::atomic<std::uint64_t> refused{0};       ///< messages dropped by a safety rule
        std::atomic<std::uint64_t> peersDropped{0};  ///< connections closed for misbehaving
        std::atomic<int> peers{0};
        std::atomic<int> rooms{0};
    };

    explicit RaceServer(RaceServerConfig config);
    /// Closes what is still open as stop() would.
    ~RaceServer();
    RaceServer(const RaceServer&) = delete;
    RaceServer& operator=(const RaceServer&) = delete;

    /// Opens the UDP socket; false with a log line when the address is unusable.
    bool bind();
    /// The bound port (the chosen one when the config said 0).
    int port() const { return port_; }
    /// Serves until stop(), then closes every room, telling its players, and returns.
    void run();
    /// Asks run() to finish; safe from any thread and from a signal-waiting thread.
    void stop() { stopRequested_ = true; }
    /// One turn: waits up to `timeoutMillis` for traffic and handles all of it.
    void serviceOnce(std::uint32_t timeoutMillis);
    /// Tells every player the server is closing and waits (at most `graceMillis`) for them
    /// to hear it. Rooms and invitations are gone afterwards.
    void closeAll(std::uint32_t graceMillis = 500);

    const Counters& counters() const { return counters_; }

private:
    struct Player {
        std::string id;
        std::string name;  ///< empty until the Hello frame
        ENetPeer* peer = nullptr;
        std::string room;  ///< room id, empty when in none
        std::uint64_t mask = 0;
        FloodGate gate;
        explicit Player(int perSecond) : gate(perSecond) {}
    };
    struct Room {
        std::string id;
        std::uint64_t serial = 0;  ///< creation order
        std::string code;
        bool friends = false;
        bool active = false;
        int minToStart = 2;
        int maxPlayers = 8;
        std::uint32_t variant = 0;
        std::string creator;
        std::vector<std::string> members;  ///< participant ids in joining order
    };
    struct Invitation {
        std::string id;
        std::string room;
        std::string from;  ///< inviter's participant id
        std::string fromName;
        std::string to;  ///< invitee's participant id
    };
    using Handler = void (RaceServer::*)(Player&, const Frame&, std::uint8_t channel);
    struct Route {
        FrameKind kind;
        Handler handler;
    };
    static const std::vector<Route>& routes();

    // Connections (race_server.cpp).
    void onConnect(ENetPeer* peer);
    void onReceive(ENetPeer* peer, std::span<const std::uint8_t> bytes, std::uint8_t channel);
    void onDisconnect(ENetPeer* peer);
    void giveUp(ENetPeer* peer);
    void drop(Player& player, CloseReason reason, const std::string& why);
    void forget(Player& player);
    void log(const std::string& line);
    void send(Player& to, const Frame& frame, std::uint8_t channel = kReliableChannel);
    void notice(Player& to, const std::string& text);
    Player* playerById(const std::string& id);

    // Rooms (race_server_rooms.cpp).
    void onHello(Player& p, const Frame& f, std::uint8_t);
    void onAutomatch(Player& p, const Frame& f, std::uint8_t);
    void onCreateFriendsRoom(Player& p, const Frame& f, std::uint8_t);
    void onJoinByCode(Player& p, const Frame& f, std::uint8_t);
    void onLeave(Player& p, const Frame& f, std::uint8_t);
    bool validCounts(Player& p, const Frame& f);
    Room* findAutomatchRoom(const Player& p, const Frame& f);
    Room* openRoom(Player& creator, const Frame& f, bool friends);
    void join(Player& p, Room& room);
    void leaveRoom(Player& p);
    void closeRoom(const std::string& roomId);
    void broadcastRoom(const Room& room);
    std::string roomJson(const Room& room);
    bool hasSpace(const Room& room) const;

    // Invitations (race_server_invitations.cpp).
    void onInvite(Player& p, const Frame& f, std::uint8_t);
    void onAccept(Player& p, const Frame& f, std::uint8_t);
    void onDecline(Player& p, const Frame& f, std::uint8_t);
    void onListInvitations(Player& p, const Frame& f, std::uint8_t);
    void removeInvitation(const std::string& id, bool tellInvitee);

    // Relays and records (race_server_relay.cpp).
    void onSendToOne(Player& p, const Frame& f, std::uint8_t channel);
    void onSendToAll(Player& p, const Frame& f, std::uint8_t channel);
    void relay(Player& from, const std::vector<Player*>& to, const std::string& payload,
               std::uint8_t channel);
    void onUnlock(Player& p, const Frame& f, std::uint8_t);
    void onIncrement(Player& p, const Frame& f, std::uint8_t);
    void onSubmitScore(Player& p, const Frame& f, std::uint8_t);
    void onAskAchievements(Player& p, const Frame& f, std::uint8_t);
    void onAskLeaderboard(Player& p, const Frame& f, std::uint8_t);

    RaceServerConfig config_;
    EnetLibrary enet_;
    ENetHost* host_ = nullptr;
    KeepAlive keepAlive_{config_.pingInterval};
    int port_ = 0;
    std::atomic<bool> stopRequested_ = false;
    std::mt19937_64 random_;
    std::uint64_t nextId_ = 0;
    std::map<std::string, std::unique_ptr<Player>> players_;  ///< by participant id
    std::map<std::string, Player*> online_;                   ///< by display name
    std::map<std::string, Room> rooms_;
    std::map<std::string, std::string> codes_;  ///< room code -> room id
    std::map<std::string, Invitation> invitations_;
    PlayerRecords records_;
    Counters counters_;
};

}  // namespace lr::raceserver
