#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/match_state.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/tracked.h"
#include "race/popup_manager.h"
#include "race/race_record.h"
#include "runner/base_player_for_multi.h"

namespace lr {

struct RaceSync;

/// One rider's line of the race's results.
struct RacePlace {
    std::string participantId;
    int place = 0;  ///< 1-based
    bool finished = false;
    float distance = 0;  ///< how far along the course it got, world units from the start
};

/// The match manager: the match state every run uses, the race tables, the scene changes
/// between the game-mode screen, the board store and the race, and the race messages in and
/// out. One lives for the whole process (the menu makes it, marked to survive loads); reach
/// it through `mee`. Main thread only: the service's events arrive inside the frame.
class TarnMultiManager : public Component, public MatchLink {
public:
    // The match values under the manager's names; they live in game/ so the rider and the
    // cameras read them without this folder.
    static inline GameState& MyGameState = MatchState::MyGameState;
    static inline std::string& currentThemename = MatchState::currentThemename;
    static inline int& requiredPlayerstoStart = MatchState::requiredPlayerstoStart;
    static inline bool& fromInvitation = MatchState::fromInvitation;
    static inline TarnMultiManager* mee = nullptr;
    /// No operation changes it.
    static inline bool isSinglePlayer = false;
    /// No operation sets it; ownId() is the id the race uses.
    static inline std::string myGPlayID;
    static inline bool isInRankingPage = false;
    /// No operation reads or sets it.
    static inline std::string bikeToLoad;

    static constexpr const char* kGameModeScene = "selectYourGameMode";
    static constexpr const char* kBoardStoreScene = "Upgrade";
    static constexpr const char* kRaceScene = "TGame";
    /// The own id when no service gives one (a race of computer riders only).
    static constexpr const char* kLocalId = "local";
    /// A race never waits for fewer or more than a room can hold.
    static constexpr int kFewestPlayers = 2;
    static constexpr int kMostPlayers = 8;
    /// A racing participant not heard from for this long (seconds of game time; its syncs
    /// come every second) is gone: the race ends by the failure path. A shorter cut in the
    /// link heals, the reliable messages it held back arriving late.
    static constexpr float kPeerSilence = 5.0f;
    /// A sync's speed at or above this is not a rider's (a booster doubles 45).
    static constexpr float kFastestSync = 200.0f;

    /// requiredPlayerstoStart as it was when the manager was made: a quick race lowers it.
    int savedRequiredPlayers = 4;
    bool gameReady = false;
    int levelNoMulti = 0;
    std::map<std::string, bool> readyStatusDict;
    std::map<std::string, Ref<BasePlayerForMulti>> allPlayersDict;
    std::map<std::string, std::string> allPlayersCharNamesDict;
    std::set<std::string> finishedPlayers;
    std::map<std::string, glm::vec3> finishPositions;
    std::map<std::string, int> allRanks;
    std::string lastMessageText;
    std::vector<std::string> lastMessageParts;
    /// The message to send next; at creation "Tarngame". Mirrors MatchState::outgoingMessage,
    /// which is what the rider and the track write into.
    std::string& outgoingMessage = MatchState::outgoingMessage;
    /// A one-byte control message to send next ("J"); 0 when none.
    std::uint8_t controlMessage = 0;

    /// Seconds of race time (from the riders' release in the finisher's own game) at which
    /// each finisher finished, as its finish message carries them (to the hundredth): the
    /// earlier finish wins when two riders cross within the time a message takes, and every
    /// game compares the same numbers.
    std::map<std::string, float> finishTimes;
    /// Where each rider stood when another's finish ended its race, as the rider's own game
    /// reported it ("halt_"): the places behind the finishers are decided on these, the same
    /// in every game, instead of on syncs up to a second old.
    std::map<std::string, glm::vec3> haltPositions;
    /// The largest distance a remote rider's sync moved it, for measuring the network's lag.
    float largestCorrection = 0;
    /// The largest distance, at a sync, between where a remote rider was drawn and where the
    /// sync (brought up to now by the rider's speed) says it is.
    float largestDrawnError = 0;
    float totalCorrection = 0;
    int syncsApplied = 0;
    int messagesDropped = 0;

    void awake() override;
    void update() override;
    void onDestroy() override;
    std::string typeName() const override { return "TarnMultiManager"; }

    /// A fresh match: the state back to SettingUp, empty tables, and on to the game-mode
    /// screen with the busy wheel turning.
    void resetMatch();
    /// The race starts: "TGame" loads in the background under the synchronising pop-up.
    void goToRace();
    void goToBoardStore();
    void hideBusyViaManager();
    /// Fresh ready, place and rider tables, then goToRace, with the "J" control byte queued.
    void startPlayerSync();
    void clearMatchTables();
    void setOutgoingMessage(const std::string& text) { outgoingMessage = text; }
    /// At least requiredPlayerstoStart participants have reported ready.
    bool checkIsAllReady() const override;
    /// Records `name` as the look `id` rides; once requiredPlayerstoStart are known, on to
    /// the race.
    void addCharName(const std::string& id, const std::string& name);
    void onFinishNotification(const std::string& id, std::string_view positionText);
    /// The z of the finish `id` reported; 0 when it reported none.
    float finishDistance(const std::string& id) const;
    /// The local rider crossed "TheEnd": the match is Finished, every rider stops and the
    /// others hear of the finish.
    void finishLocalRace() override;
    /// Computer rider `id` crossed "TheEnd": its finish counts as a finish message would.
    void computerFinished(const std::string& id);

    /// A message from participant `id`: moves, places or marks its rider as the race messages
    /// say. A message that does not hold what its kind needs is dropped with a log line.
    void onRealTimeMessage(const std::string& id, const std::vector<std::uint8_t>& bytes);
    /// Moves the rider of `id` by a move byte ("1" left, "2" right, "3" jump, "4" slide).
    void dispatchRiderMove(const std::string& id, const std::vector<std::uint8_t>& bytes);

    // The local rider's race steps (MatchLink).
    void onLocalReady() override;
    void startWhenAllReady() override;
    void onLocalMove(char moveByte) override;

    /// The participant id this game races under.
    std::string ownId() const;
    /// Stands `rider` for participant `id` in the race.
    void registerRider(const std::string& id, BasePlayerForMulti& rider);
    /// The countdown let the riders go: race time starts now.
    void onRidersReleased();
    /// Seconds since the riders were let go (0 before).
    float raceTime() const;
    /// The places as this game knows them: finishers by their finish time, then the rest by
    /// how far they got (as each reported it where it did); ties by participant id.
    std::vector<RacePlace> places() const;
    /// Every rider of the race has said how its race ended (its finish or where it halted),
    /// so places() is the same in every game.
    bool placesSettled() const;
    /// Tells the others the own place (from `placed`, what places() gave), and stands each
    /// rider on its podium point.
    void announcePlaces(const std::vector<RacePlace>& placed);
    /// Writes how the network treated the race (corrections, drawn error, dropped messages)
    /// into `record`.
    void noteNetworkFigures(RaceRecord& record) const;
    /// Where the rider of `id` stands (its z is its distance along the course).
    std::optional<glm::vec3> riderPosition(const std::string& id) const;

    /// Sends the queued control byte ("J") now, ahead of whatever is sent next.
    void sendControlMessage();
    /// Sends `text` to every other participant; reliably unless said otherwise.
    void sendToAll(std::string_view text, bool reliable = true);

private:
    void stopEveryRider(bool atFinish);
    /// Ends the race by the failure path once a remote rider went silent for kPeerSilence.
    void watchForSilentPeers();
    void flushOutgoing();
    void subscribe();
    void drop(const std::string& id, std::string_view reason);
    BasePlayerForMulti* riderOf(const std::string& id) const;

    // The steps of onRealTimeMessage after the move, in their order; each says whether it
    // took the message.
    bool onRiderLook(const std::string& id);
    bool onJoin();
    bool onReady(const std::string& id, std::uint8_t first);
    bool onSync(const std::string& id);
    void applySync(const std::string& id, BasePlayerForMulti& rider, const RaceSync& sync);
    bool onEnd(const std::string& id);
    bool onRank(const std::string& id);
    bool onHalt(const std::string& id);
    /// A remote player's rider is put where its own game says it stopped (its finish or its
    /// halt), the drawn model gliding there.
    void standAt(const std::string& id, const glm::vec3& where);
    /// The local rider was stopped by another's finish: the others hear where it stands.
    void reportOwnHalt();

    int messageToken_ = 0;
    bool subscribed_ = false;
    double releasedAt_ = -1;
    /// Game time of the last message from each participant.
    std::map<std::string, double> lastHeard_;
    /// How old each participant's last sync was as it came (its link and ours), in seconds:
    /// its moves come as late.
    std::map<std::string, float> linkAge_;
};

}  // namespace lr
