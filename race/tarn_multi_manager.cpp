#include "race/tarn_multi_manager.h"

#include <algorithm>
#include <cmath>

#include "game/run_choice.h"
#include "platform/core/log.h"
#include "race/aiplayer.h"
#include "race/gpgs_multiplayer_event_listener.h"
#include "race/race_room_flow.h"
#include "race/race_sync.h"
#include "race/race_text.h"
#include "race/realtime_multiplayer.h"
#include "runner/loopingtrack.h"

namespace lr {

void TarnMultiManager::awake() {
    savedRequiredPlayers = requiredPlayerstoStart;
    mee = this;
    MatchState::link = this;
    // The screen never dims or sleeps: a desktop has no such setting, a phone build sets it.
    subscribe();
}

void TarnMultiManager::onDestroy() {
    if (subscribed_) {
        if (RaceBridge* bridge = RaceBridge::current())
            bridge->events().messageReceived.remove(messageToken_);
    }
    if (MatchState::link == this) MatchState::link = nullptr;
    if (mee == this) mee = nullptr;
}

void TarnMultiManager::subscribe() {
    RaceBridge* bridge = RaceBridge::current();
    if (!bridge || subscribed_) return;
    subscribed_ = true;
    messageToken_ = bridge->events().messageReceived.add(
        [this](const std::string& id, const std::vector<std::uint8_t>& bytes) {
            onRealTimeMessage(id, bytes);
        });
}

void TarnMultiManager::update() {
    subscribe();
    flushOutgoing();
    watchForSilentPeers();
}

void TarnMultiManager::watchForSilentPeers() {
    if (MyGameState != GameState::Playing || releasedAt_ < 0 || RaceBridge::isAIActivated) return;
    const std::string me = ownId();
    const double now = time().time;
    for (const auto& [id, rider] : allPlayersDict) {
        if (id == me || RaceRoomFlow::isComputerId(id)) continue;
        const auto heard = lastHeard_.find(id);
        const double last =
            heard == lastHeard_.end() ? releasedAt_ : std::max(heard->second, releasedAt_);
        if (now - last < kPeerSilence) continue;
        log().write("race: nothing from " + RaceText::forLog(id) + " for " +
                    std::to_string(static_cast<int>(kPeerSilence)) +
                    " s; the race ends as a lost connection");
        RealtimeMultiplayer::leaveRoom();
        if (PopupManager::mee) {
            PopupManager::mee->onConnectionFailed(true);
        } else {
            resetMatch();
        }
        return;
    }
}

void TarnMultiManager::sendControlMessage() {
    if (controlMessage == 0) return;
    const char byte = static_cast<char>(controlMessage);
    controlMessage = 0;
    sendToAll(std::string_view(&byte, 1));
}

void TarnMultiManager::flushOutgoing() {
    sendControlMessage();
    if (outgoingMessage.empty()) return;
    // A position sync is out of date by the next one: losing it costs nothing, and waiting
    // for a lost one to be sent again would only deliver an older position.
    const bool reliable = outgoingMessage.rfind("sync_", 0) != 0;
    // A sync also says how long it takes to reach the server, so its reader can tell how old
    // it is when it comes (that and the reader's own link).
    if (!reliable) {
        if (RaceBridge* bridge = RaceBridge::current())
            outgoingMessage = RaceSync::withSenderDelay(outgoingMessage, bridge->linkDelayMillis());
    }
    sendToAll(outgoingMessage, reliable);
    outgoingMessage.clear();
}

void TarnMultiManager::sendToAll(std::string_view text, bool reliable) {
    // Against computer riders there is no one to send to.
    if (RaceBridge::isAIActivated) return;
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    if (reliable) {
        RealtimeMultiplayer::sendReliableRealtimeMessageToAll(bytes);
    } else {
        RealtimeMultiplayer::sendUnreliableRealtimeMessageToAll(bytes);
    }
}

std::string TarnMultiManager::ownId() const {
    std::string id = RealtimeMultiplayer::getCurrentPlayerParticipantId();
    return id.empty() ? kLocalId : id;
}

// --- Scene changes and tables -----------------------------------------------------------

void TarnMultiManager::resetMatch() {
    gameReady = false;
    fromInvitation = false;
    MyGameState = GameState::SettingUp;
    engine().loadScene(kGameModeScene);
    if (PopupManager::mee) PopupManager::mee->showBusy();
    readyStatusDict.clear();
    allPlayersCharNamesDict.clear();
    finishedPlayers.clear();
    finishPositions.clear();
    allRanks.clear();
    allPlayersDict.clear();
    finishTimes.clear();
    haltPositions.clear();
    lastHeard_.clear();
    linkAge_.clear();
    releasedAt_ = -1;
    levelNoMulti = 0;
    currentThemename = "0";
    GPGSMultiplayerEventListener::alreadyCheckingInvitation = false;
    requiredPlayerstoStart = savedRequiredPlayers;
}

void TarnMultiManager::goToRace() {
    isInRankingPage = false;
    finishTimes.clear();
    haltPositions.clear();
    largestCorrection = totalCorrection = largestDrawnError = 0;
    syncsApplied = messagesDropped = 0;
    MyGameState = GameState::Playing;
    RunChoice::Ismultiplayer = true;
    engine().loadSceneAsync(kRaceScene);
    if (PopupManager* popups = PopupManager::mee) {
        popups->hideBusy();
        popups->showPopup(popups->synicingplayerPop, true);
        popups->showPopup(popups->blurBoard, true);
    }
}

void TarnMultiManager::goToBoardStore() {
    engine().loadScene(kBoardStoreScene);
    if (PopupManager::mee) PopupManager::mee->showBusy();
}

void TarnMultiManager::hideBusyViaManager() {
    if (PopupManager::mee) PopupManager::mee->hideBusy();
}

void TarnMultiManager::startPlayerSync() {
    isInRankingPage = false;
    readyStatusDict.clear();
    allRanks.clear();
    finishedPlayers.clear();
    finishPositions.clear();
    allPlayersDict.clear();
    goToRace();
    controlMessage = 'J';
    if (PopupManager* popups = PopupManager::mee) {
        popups->showPopup(popups->synicingplayerPop, true);
        popups->showPopup(popups->blurBoard, true);
    }
}

void TarnMultiManager::clearMatchTables() {
    isInRankingPage = false;
    allRanks.clear();
    finishedPlayers.clear();
    finishPositions.clear();
    allPlayersDict.clear();
    finishTimes.clear();
    haltPositions.clear();
}

bool TarnMultiManager::checkIsAllReady() const {
    return static_cast<int>(readyStatusDict.size()) >= requiredPlayerstoStart;
}

void TarnMultiManager::addCharName(const std::string& id, const std::string& name) {
    allPlayersCharNamesDict[id] = name;
    if (static_cast<int>(allPlayersCharNamesDict.size()) < requiredPlayerstoStart) return;
    // A look sent again (the store sends its own twice) must not load the race a second time.
    if (MyGameState == GameState::Playing) return;
    if (PopupManager* popups = PopupManager::mee) {
        popups->showPopup(popups->waitingPop, false);
        popups->showPopup(popups->waitingPopClose, false);
    }
    goToRace();
}

void TarnMultiManager::onFinishNotification(const std::string& id, std::string_view positionText) {
    if (finishedPlayers.contains(id)) {
        const glm::vec3 at = finishPositions[id];
        log().write("tarntm Received duplicate finish notification for " + id + " " +
                    RaceText::formatVector(at));
        return;
    }
    const auto position = RaceText::parseVector(positionText);
    if (!position) return drop(id, "the finish position is not a vector text");
    finishPositions[id] = *position;
    finishedPlayers.insert(id);
    standAt(id, *position);
    log().write(std::to_string(finishedPlayers.size()) + " tarntm check countt...");
    if (MyGameState != GameState::Playing) return;
    MyGameState = GameState::Finished;
    gameReady = false;
    stopEveryRider(true);
    reportOwnHalt();
}

void TarnMultiManager::standAt(const std::string& id, const glm::vec3& where) {
    // Drawn riding on from its last sync, a remote rider would stand past where it stopped.
    auto* remote = dynamic_cast<AIplayer*>(riderOf(id));
    if (remote && !remote->finishesHere) remote->syncTo(where, remote->Index);
}

void TarnMultiManager::reportOwnHalt() {
    const std::string me = ownId();
    if (finishedPlayers.contains(me) || haltPositions.contains(me)) return;
    const auto at = riderPosition(me);
    if (!at) return;
    // Kept as the others read it, so every game weighs the same number.
    const std::string text = RaceText::formatVector(*at);
    haltPositions[me] = RaceText::parseVector(text).value_or(*at);
    sendToAll("halt_" + text);
}

float TarnMultiManager::finishDistance(const std::string& id) const {
    const auto it = finishPositions.find(id);
    return it == finishPositions.end() ? 0.0f : it->second.z;
}

void TarnMultiManager::stopEveryRider(bool atFinish) {
    for (auto& [id, rider] : allPlayersDict) {
        if (!rider) continue;
        rider->Isstop = true;
        if (atFinish) rider->StopAtFinish();
    }
}

void TarnMultiManager::finishLocalRace() {
    MyGameState = GameState::Finished;
    // The others' syncs still on their way must not set riders rolling again.
    gameReady = false;
    stopEveryRider(false);
    const std::string me = ownId();
    if (finishedPlayers.contains(me)) return;
    const glm::vec3 at = riderPosition(me).value_or(glm::vec3(0.0f));
    // The race time rides along as a further field: two riders crossing on nearly the same
    // frame each hear of the other's finish after their own, and both must crown the same one.
    // Each game keeps the time and position as the message carries them, to the hundredth.
    char time[32];
    std::snprintf(time, sizeof time, "%.2f", static_cast<double>(raceTime()));
    const std::string where = RaceText::formatVector(at);
    finishedPlayers.insert(me);
    finishPositions[me] = RaceText::parseVector(where).value_or(at);
    finishTimes[me] = RaceText::parseNumber(time).value_or(raceTime());
    sendToAll("end_" + where + "_" + time);
}

void TarnMultiManager::computerFinished(const std::string& id) {
    if (MyGameState != GameState::Playing || finishedPlayers.contains(id)) return;
    finishTimes[id] = raceTime();
    onFinishNotification(id, RaceText::formatVector(riderPosition(id).value_or(glm::vec3(0.0f))));
}

// --- The local rider's race steps ---------------------------------------------------------

void TarnMultiManager::onLocalReady() {
    readyStatusDict[ownId()] = true;
    sendToAll("Z");
}

void TarnMultiManager::startWhenAllReady() {
    // Both the local rider's report and the last "Z" to arrive can find everyone ready; the
    // riders are let go by one countdown only.
    if (gameReady) return;
    gameReady = true;
    if (PopupManager* popups = PopupManager::mee) {
        popups->hideBusy();
        popups->showPopup(popups->synicingplayerPop, false);
        popups->showPopup(popups->blurBoard, false);
        popups->startCountdown();
    }
}

void TarnMultiManager::onLocalMove(char moveByte) {
    sendToAll(std::string_view(&moveByte, 1));
}

void TarnMultiManager::registerRider(const std::string& id, BasePlayerForMulti& rider) {
    allPlayersDict[id] = Ref<BasePlayerForMulti>(rider);
}

void TarnMultiManager::onRidersReleased() {
    releasedAt_ = time().time;
    lastHeard_.clear();
}

float TarnMultiManager::raceTime() const {
    return releasedAt_ < 0 ? 0.0f : static_cast<float>(time().time - releasedAt_);
}

BasePlayerForMulti* TarnMultiManager::riderOf(const std::string& id) const {
    const auto it = allPlayersDict.find(id);
    return it == allPlayersDict.end() ? nullptr : it->second.get();
}

std::optional<glm::vec3> TarnMultiManager::riderPosition(const std::string& id) const {
    if (const BasePlayerForMulti* rider = riderOf(id)) return rider->transform().position();
    return std::nullopt;
}

// --- Results --------------------------------------------------------------------------

std::vector<RacePlace> TarnMultiManager::places() const {
    std::vector<RacePlace> list;
    std::vector<float> times;
    for (const auto& [id, rider] : allPlayersDict) {
        RacePlace p{id, 0, finishedPlayers.contains(id), 0};
        if (p.finished) {
            p.distance = finishDistance(id);
        } else if (const auto halt = haltPositions.find(id); halt != haltPositions.end()) {
            p.distance = halt->second.z;
        } else if (rider) {
            p.distance = rider->transform().position().z;
        }
        list.push_back(p);
    }
    const auto timeOf = [this](const std::string& id) {
        const auto it = finishTimes.find(id);
        return it == finishTimes.end() ? 1e9f : it->second;
    };
    std::sort(list.begin(), list.end(), [&](const RacePlace& a, const RacePlace& b) {
        if (a.finished != b.finished) return a.finished;
        if (a.finished && timeOf(a.participantId) != timeOf(b.participantId))
            return timeOf(a.participantId) < timeOf(b.participantId);
        if (!a.finished && a.distance != b.distance) return a.distance > b.distance;
        return a.participantId < b.participantId;
    });
    for (std::size_t i = 0; i < list.size(); ++i) list[i].place = static_cast<int>(i) + 1;
    return list;
}

bool TarnMultiManager::placesSettled() const {
    const std::string me = ownId();
    for (const auto& [id, rider] : allPlayersDict) {
        // A computer rider's race is decided here, where it rides.
        if (id == me || RaceRoomFlow::isComputerId(id)) continue;
        if (!finishedPlayers.contains(id) && !haltPositions.contains(id)) return false;
    }
    return true;
}

void TarnMultiManager::announcePlaces(const std::vector<RacePlace>& placed) {
    const std::string me = ownId();
    const Loopingtrack* track = Loopingtrack::Mee;
    for (const RacePlace& p : placed) {
        allRanks[p.participantId] = p.place;
        if (p.participantId == me) sendToAll("rank_" + std::to_string(p.place));
        // Every rider this game knows the place of takes its podium point; a remote one is put
        // there again by its own "rank_", at the same place.
        BasePlayerForMulti* rider = riderOf(p.participantId);
        const auto slot = static_cast<std::size_t>(p.place - 1);
        if (rider && track && slot < track->rankspos.size() && track->rankspos[slot])
            rider->transform().setPosition(track->rankspos[slot]->transform().position() +
                                           glm::vec3(0, 1, 0));
    }
}

void TarnMultiManager::noteNetworkFigures(RaceRecord& record) const {
    record.largestCorrection = largestCorrection;
    record.syncs = syncsApplied;
    record.meanCorrection =
        syncsApplied > 0 ? totalCorrection / static_cast<float>(syncsApplied) : 0.0f;
    record.largestDrawnError = largestDrawnError;
    record.dropped = messagesDropped;
    record.largestCorrectionStep = 0;
    for (const auto& [id, rider] : allPlayersDict) {
        if (const auto* remote = dynamic_cast<const AIplayer*>(rider.get()))
            record.largestCorrectionStep =
                std::max(record.largestCorrectionStep, remote->largestCorrectionStep());
    }
}

void TarnMultiManager::drop(const std::string& id, std::string_view reason) {
    ++messagesDropped;
    log().write("race message from " + RaceText::forLog(id) + " dropped: " + std::string(reason) +
                ": \"" + RaceText::forLog(lastMessageText) + "\"");
}

}  // namespace lr
