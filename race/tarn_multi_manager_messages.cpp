// The match manager's handler of race messages: the steps in the order they are tried, each
// guarded so that a message lacking what its step reads changes nothing and leaves a log line.
#include <cmath>
#include <string>

#include "race/aiplayer.h"
#include "race/race_bridge.h"
#include "race/race_sync.h"
#include "race/race_text.h"
#include "race/tarn_multi_manager.h"
#include "runner/loopingtrack.h"

namespace lr {

namespace {

bool contains(const std::string& text, std::string_view marker) {
    return text.find(marker) != std::string::npos;
}

}  // namespace

void TarnMultiManager::onRealTimeMessage(const std::string& id,
                                         const std::vector<std::uint8_t>& bytes) {
    lastHeard_[id] = time().time;
    if (MyGameState == GameState::Playing) dispatchRiderMove(id, bytes);
    lastMessageText.assign(bytes.begin(), bytes.end());
    log().write("Orlin got MSG=" + RaceText::forLog(lastMessageText));
    const std::uint8_t first = bytes.empty() ? 0 : bytes.front();
    if (contains(lastMessageText, "oppchar_")) {
        onRiderLook(id);
    } else if (contains(lastMessageText, "gametheme_")) {
        return;
    } else if (first == 'J') {
        onJoin();
    } else if (first == 'Z' && !gameReady) {
        onReady(id, first);
    } else if (contains(lastMessageText, "sync_") && gameReady) {
        onSync(id);
    } else if (contains(lastMessageText, "end_") && MyGameState != GameState::InRankingPage) {
        onEnd(id);
    } else if (contains(lastMessageText, "rank_")) {
        onRank(id);
    } else if (lastMessageText.starts_with("halt_")) {
        onHalt(id);
    }
    // Anything else, "pos_" included, is not for this game.
}

void TarnMultiManager::dispatchRiderMove(const std::string& id,
                                         const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return;
    const std::uint8_t move = bytes.front();
    if (move < '1' || move > '4') return;
    BasePlayerForMulti* rider = riderOf(id);
    if (!rider) {
        lastMessageText.assign(bytes.begin(), bytes.end());
        return drop(id, "a move from a participant with no rider in the race");
    }
    // A lane change reaches us as late as a sync does: the rider is put as far into it as
    // its player is by now.
    auto* remote = dynamic_cast<AIplayer*>(rider);
    const auto age = linkAge_.find(id);
    const float ageSeconds = age == linkAge_.end() ? 0.0f : age->second;
    switch (move) {
        case '1':
            rider->MoveLeft();
            if (remote) remote->catchUpLane(ageSeconds);
            break;
        case '2':
            rider->MoveRight();
            if (remote) remote->catchUpLane(ageSeconds);
            break;
        case '3':
            rider->Jump();
            break;
        case '4':
            rider->Slide();
            break;
        default:
            break;
    }
}

bool TarnMultiManager::onRiderLook(const std::string& id) {
    std::vector<std::string> parts = RaceText::split(lastMessageText);
    if (parts.size() < 2) {
        drop(id, "a rider look with no name");
        return true;
    }
    // Every number is read before anything changes, so a bad one leaves the match as it was.
    std::optional<int> needed;
    std::optional<int> level;
    if (parts.size() >= 4) {
        needed = RaceText::parseWhole(parts[3]);
        if (!needed || *needed < kFewestPlayers || *needed > kMostPlayers) {
            drop(id, "the players needed is not a whole number from 2 to 8");
            return true;
        }
    }
    if (parts.size() >= 3) {
        level = RaceText::parseWhole(parts[2]);
        if (!level || *level < 0) {
            drop(id, "the level number is not a whole number");
            return true;
        }
    }
    lastMessageParts = std::move(parts);
    const std::string& name = lastMessageParts[1];
    log().write("tarntm got oppchar =" + RaceText::forLog(name));
    if (needed) requiredPlayerstoStart = *needed;
    if (MyGameState != GameState::Playing && name.size() >= 3) addCharName(id, name);
    if (level) {
        levelNoMulti = *level;
        currentThemename = lastMessageParts[2];
    }
    return true;
}

bool TarnMultiManager::onJoin() {
    log().write("tarntmfi got J asking..");
    readyStatusDict.clear();
    allPlayersDict.clear();
    return true;
}

bool TarnMultiManager::onReady(const std::string& id, std::uint8_t) {
    log().write("tarntm got R");
    readyStatusDict[id] = true;
    if (checkIsAllReady()) startWhenAllReady();
    return true;
}

bool TarnMultiManager::onSync(const std::string& id) {
    lastMessageParts = RaceText::split(lastMessageText);
    std::string why;
    const std::optional<RaceSync> sync = RaceSync::read(lastMessageParts, why);
    BasePlayerForMulti* rider = riderOf(id);
    if (!sync) {
        drop(id, why);
    } else if (!rider) {
        drop(id, "a position sync from a participant with no rider in the race");
    } else {
        if (!sync->ignored.empty())
            log().write("tarntm: a sync from " + RaceText::forLog(id) + " read without its " +
                        sync->ignored +
                        ", which did not read: " + RaceText::forLog(lastMessageText));
        applySync(id, *rider, *sync);
        log().write("tarntm got sync opponent.currentIndex=" + std::to_string(sync->lane));
    }
    return true;
}

// The rider is put where it is now, by its speed over the sync's age (the sender's link and
// ours), and runs on at that speed; its height is brought up to now by its flight. A sync
// without them puts it where the sync says.
void TarnMultiManager::applySync(const std::string& id, BasePlayerForMulti& rider,
                                 const RaceSync& sync) {
    auto* remote = dynamic_cast<AIplayer*>(&rider);
    glm::vec3 position = sync.position;
    float ageSeconds = 0;
    if (const auto delay = sync.senderDelayMillis;
        delay && *delay >= 0 && *delay < kPeerSilence * 1000) {
        const RaceBridge* bridge = RaceBridge::current();
        ageSeconds =
            (*delay + static_cast<float>(bridge ? bridge->linkDelayMillis() : 0)) / 1000.0f;
    }
    if (ageSeconds > 0) linkAge_[id] = ageSeconds;
    const bool speedKnown = sync.speed && *sync.speed >= 0 && *sync.speed < kFastestSync;
    if (speedKnown) position.z += *sync.speed * ageSeconds;
    bool flightKnown = remote && sync.flight && std::abs(*sync.verticalSpeed) < kFastestSync;
    float verticalSpeed = 0;
    // A sync from before its rider met the ramp this copy launched from itself: the copy's
    // height and flight stand.
    const bool flies =
        flightKnown && (*sync.flight == RiderFlight::Ramp || *sync.flight == RiderFlight::Booster);
    if (flightKnown && !flies && remote->launchedSince(ageSeconds)) {
        position.y = remote->transform().position().y;
        flightKnown = false;
    }
    if (flightKnown)
        position = remote->reckonHeight(position, *sync.verticalSpeed, *sync.flight, ageSeconds,
                                        verticalSpeed);
    // How far the rider as drawn is from where it really is, before the sync puts it right.
    const glm::vec3 drawn = remote ? remote->drawnPosition() : rider.transform().position();
    largestDrawnError = std::max(largestDrawnError, glm::length(drawn - position));
    const float moved = rider.syncTo(position, sync.lane);
    // Its own game may have let it go before this game's countdown ends.
    if (remote && speedKnown && *sync.speed > 0 && MyGameState == GameState::Playing)
        remote->rideOff();
    if (remote && speedKnown && !remote->Isstop) remote->speed = *sync.speed;
    if (flightKnown) remote->flyAs(verticalSpeed, *sync.flight);
    largestCorrection = std::max(largestCorrection, moved);
    totalCorrection += moved;
    ++syncsApplied;
}

bool TarnMultiManager::onEnd(const std::string& id) {
    lastMessageParts = RaceText::split(lastMessageText);
    if (lastMessageParts.size() < 2 || !RaceText::parseVector(lastMessageParts[1])) {
        drop(id, "a finish needs the rider's position as a vector text");
        return true;
    }
    // A finish from someone not in this race must not end it for everyone.
    if (!riderOf(id)) {
        drop(id, "a finish from a participant with no rider in the race");
        return true;
    }
    gameReady = false;
    stopEveryRider(true);
    if (finishedPlayers.contains(id)) return true;
    if (lastMessageParts.size() >= 3) {
        // The race time is ours and optional: without it the finish counts as late.
        if (const auto t = RaceText::parseNumber(lastMessageParts[2])) finishTimes[id] = *t;
    }
    onFinishNotification(id, lastMessageParts[1]);
    return true;
}

bool TarnMultiManager::onRank(const std::string& id) {
    lastMessageParts = RaceText::split(lastMessageText);
    const auto place =
        lastMessageParts.size() >= 2 ? RaceText::parseWhole(lastMessageParts[1]) : std::nullopt;
    const Loopingtrack* track = Loopingtrack::Mee;
    const std::size_t podium = track ? track->rankspos.size() : 0;
    BasePlayerForMulti* rider = riderOf(id);
    if (!place) {
        drop(id, "the place is not a whole number");
    } else if (*place < 1 || static_cast<std::size_t>(*place) > podium) {
        drop(id, "the place is not one of the podium's " + std::to_string(podium));
    } else if (!rider) {
        drop(id, "a place from a participant with no rider in the race");
    } else {
        const Ref<GameObject>& point = track->rankspos[static_cast<std::size_t>(*place) - 1];
        if (point)
            rider->transform().setPosition(point->transform().position() + glm::vec3(0, 1, 0));
        allRanks[id] = *place;
    }
    return true;
}

}  // namespace lr

namespace lr {

bool TarnMultiManager::onHalt(const std::string& id) {
    lastMessageParts = RaceText::split(lastMessageText);
    const auto position =
        lastMessageParts.size() >= 2 ? RaceText::parseVector(lastMessageParts[1]) : std::nullopt;
    if (!position) {
        drop(id, "a halt needs the rider's position as a vector text");
    } else if (!riderOf(id)) {
        drop(id, "a halt from a participant with no rider in the race");
    } else if (!finishedPlayers.contains(id)) {
        haltPositions.try_emplace(id, *position);
        standAt(id, *position);
    }
    return true;
}

}  // namespace lr
