#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/lan_discovery.h"
#include "platform/net/realtime_client.h"
#include "platform/services/game_services.h"
#include "race/multiplayer_event.h"
#include "race/room_json.h"

namespace lr {

class Engine;

/// What the race service tells the game. Every event is raised on the main thread, inside
/// the engine's frame (RaceBridge::beginFrame), never on the network thread.
struct RaceBridgeEvents {
    MultiplayerEvent<const std::string&> invitationReceived;  ///< invitation id
    MultiplayerEvent<const std::string&> invitationRemoved;   ///< invitation id
    /// showWaitingRoom's wait is over: true once the room holds the asked-for participants,
    /// false when the room or the connection went first.
    MultiplayerEvent<bool> waitingRoomCompleted;
    /// The inbox is done with: true when an accepted invitation joined its room; false when
    /// it was empty, the invitation was declined or had gone.
    MultiplayerEvent<bool> invitationInboxCompleted;
    /// showPlayerSelector's room: true once it is open (its code is in getRoom()).
    MultiplayerEvent<bool> invitePlayersCompleted;
    MultiplayerEvent<const std::string&> peerLeft;  ///< participant id
    MultiplayerEvent<> connectionFailed;
    /// (sender participant id, bytes) of a message from another member of the room.
    MultiplayerEvent<const std::string&, const std::vector<std::uint8_t>&> messageReceived;
    MultiplayerEvent<bool> authenticationCompleted;
    /// A race host on the LAN answered findLanHosts().
    MultiplayerEvent<const LanHost&> lanHostFound;
    /// showLeaderboard's answer, best first.
    MultiplayerEvent<const std::string&, const std::vector<ScoreInfo>&> leaderboardLoaded;
};

/// Where the race service is and who this player is.
struct RaceBridgeConfig {
    std::string host = "127.0.0.1";
    std::uint16_t port = 7777;
    /// The progress-store key holding the player's name; sign-in uses it.
    std::string nameKey;
    RealtimeTiming timing;
};

/// The game's side of the multiplayer, sign-in and achievements service, on our race server.
/// One per engine (an engine system); the static bridges RealtimeMultiplayer and GamesCore
/// reach the newest one. Operations return at once; their outcomes come back as events.
///
/// Counts follow the service's convention: createRoomProgrammatically and
/// showPlayerSelector count the other players (a race of 4 asks for 3), showWaitingRoom
/// counts every participant.
class RaceBridge : public GameServices {
public:
    static constexpr const char* kAIParticipantId = "111";
    static constexpr const char* kAINoSendLine = "No msg Bcoz AI Activated";
    /// Computer opponents replace the service's participants: the own id reads "111" and
    /// nothing is sent. Set by the race menus; read on every call.
    static inline bool isAIActivated = false;

    /// Needs the engine's StoreSystem for sign-in and the offline record.
    RaceBridge(Engine& engine, RaceBridgeConfig config);
    ~RaceBridge() override;

    /// The newest live bridge, or null.
    static RaceBridge* current();

    /// Takes what the connection reported and raises the events (main thread).
    void beginFrame() override;
    RaceBridgeEvents& events() { return events_; }

    // --- Games core ---------------------------------------------------------------------
    void init();
    /// Signs in without asking the player: only when a valid name is stored.
    void attemptSilentAuthentication();
    /// Connects with the stored name; authenticationCompleted tells how it went.
    void authenticate();
    void signOut();
    bool isSignedIn() const { return signedIn_; }
    /// Shows this player's achievements on the service page (ServicePage) as the service
    /// keeps them; from the local record while offline. The lines go to the log too.
    void showAchievements();
    /// Records the unlock locally at once and on the service when signed in (or at sign-in).
    void unlockAchievement(const std::string& achievementId, bool showsCompletionNotification);
    void unlockAchievement(std::string_view id) override {
        unlockAchievement(std::string(id), true);
    }
    /// Adds `steps` (1 and up) to an incremental achievement.
    void incrementAchievement(const std::string& achievementId, int steps);
    /// Asks for the leaderboard; leaderboardLoaded follows and the service page shows it.
    void showLeaderboard(const std::string& leaderboardId);
    void showLeaderboards();
    /// Records the best score locally and on the service.
    void submitScore(const std::string& leaderboardId, std::int64_t score);

    // --- Real-time multiplayer -----------------------------------------------------------
    /// Automatch: with `minAutomatchPlayers` to `maxAutomatchPlayers` others (1 to 7) of the
    /// same variant whose exclusive masks share no bit with `exclusiveBitMask`.
    void createRoomProgrammatically(int minAutomatchPlayers, int maxAutomatchPlayers,
                                    std::uint64_t exclusiveBitMask, std::uint32_t variant);
    /// Asks for the invitations waiting for this player; invitations() lists them once the
    /// answer is in (an empty inbox completes at once with false).
    void showInvitationInbox();
    /// Opens a friends room for `minPlayers` to `maxPlayers` others; friends join it by its
    /// code or by invitePlayer().
    void showPlayerSelector(int minPlayers, int maxPlayers, std::uint32_t variant);
    /// Waits for the room to hold `minParticipantsToStart` participants (this player too).
    void showWaitingRoom(int minParticipantsToStart);
    void joinRoomWithInvitation(const std::string& invitationId);
    void leaveRoom();
    /// The room's participants as last described by the service; empty when in none.
    std::vector<Participant> getParticipants() const;
    std::optional<RoomInfo> getRoom() const { return room_; }
    /// The own participant id; "111" while computer opponents are active; empty before
    /// sign-in.
    std::string getCurrentPlayerParticipantId() const;
    void sendReliableRealtimeMessage(const std::string& participantId,
                                     const std::vector<std::uint8_t>& message);
    void sendUnreliableRealtimeMessage(const std::string& participantId,
                                       const std::vector<std::uint8_t>& message);
    void sendReliableRealtimeMessageToAll(const std::vector<std::uint8_t>& message);
    void sendUnreliableRealtimeMessageToAll(const std::vector<std::uint8_t>& message);
    /// Milliseconds a message takes from here to the race server, as the link's round trip
    /// tells (half of it); 0 when not connected.
    std::uint32_t linkDelayMillis() const;

    // --- Beyond the phone service: what its own screens did -----------------------------
    void joinRoomWithCode(const std::string& code);
    void invitePlayer(const std::string& displayName);
    void declineInvitation(const std::string& invitationId);
    const std::vector<InvitationInfo>& invitations() const { return invitations_; }

    /// Asks the LAN for race hosts (a game started with --host-race); lanHostFound follows
    /// for each that answers, and lanHosts() lists them. `address` and `port` are for tests.
    void findLanHosts(const std::string& address = "255.255.255.255",
                      std::uint16_t port = kLanDiscoveryPort);
    const std::vector<LanHost>& lanHosts() const;
    /// Talks to another race server from now on (a LAN host the player picked): signs out of
    /// the current one and in to that one.
    void useServer(const std::string& host, std::uint16_t port);

private:
    enum class Asked { Nothing, Automatch, FriendsRoom, JoinByCode, Accept };

    void onEvent(RealtimeEvent& event);
    void onFrame(const Frame& frame);
    void onWelcome(const Frame& frame);
    void onRoomState(const Frame& frame);
    void onInbox(const Frame& frame);
    void onNotice(const Frame& frame);
    void onLeaderboard(const Frame& frame);
    void onConnectionLost(const RealtimeEvent& event);
    void roomGone();
    void sendRecordToService();
    void pollLanHosts();
    /// Shows (or refills) the service page with `title` and `lines`, and logs them.
    void showPage(const std::string& title, const std::vector<std::string>& lines);
    void onAchievements(const Frame& frame);
    bool sendAllowed();
    void sendRelay(FrameKind kind, const std::string& to, const std::vector<std::uint8_t>& bytes,
                   bool reliable);
    void roomRequest(Frame frame, Asked asked);
    bool online() const { return client_ && signedIn_; }
    void log(const std::string& line);

    Engine& engine_;
    RaceBridgeConfig config_;
    std::unique_ptr<RealtimeClient> client_;
    std::unique_ptr<LanDiscovery> discovery_;
    RaceBridgeEvents events_;
    bool signedIn_ = false;
    std::string ownId_;
    std::optional<RoomInfo> room_;
    std::vector<InvitationInfo> invitations_;
    std::string signedInName_;
    /// Events an operation causes at once, raised at the start of the next frame so no
    /// handler runs inside the call that caused it.
    std::vector<std::function<void()>> deferred_;
    bool lost_ = false;  ///< the connection failed this frame; let it go after the events
    Asked asked_ = Asked::Nothing;
    int waitingFor_ = 0;  ///< showWaitingRoom's count; 0 when not waiting
    bool inboxAsked_ = false;
};

}  // namespace lr
