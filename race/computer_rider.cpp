#include "race/computer_rider.h"

#include "platform/core/engine.h"
#include "race/aiplayer.h"
#include "race/tarn_multi_manager.h"

namespace lr {

void ComputerRider::start() {
    reader_.lookAhead = skill.lookAhead;
    reader_.gather(engine());
}

void ComputerRider::update() {
    const AIplayer* rider = gameObject().getComponent<AIplayer>();
    if (!rider || rider->Isstop || rider->intro()) return;
    const double now = time().time;
    if (pending_ != TrackReader::Move::None) {
        if (now < dueAt_) return;
        const TrackReader::Move move = pending_;
        pending_ = TrackReader::Move::None;
        if (random().value() < skill.mistakeRate) {
            ++movesMissed;
            lookAgainAt_ = now + skill.reactionSeconds;
            return;
        }
        send(move);
        // The lane blend takes a moment to show in the rider's position; reading the track
        // before then would see the old lane and ask for the same move again.
        lookAgainAt_ = now + 0.15;
        return;
    }
    if (now < lookAgainAt_) return;
    // A rider that knows it is slow looks a little further ahead: half the way it rolls while
    // it reacts, and the time its slower lane blend takes over the player's, which the track
    // reader's margins are made for. The rest is what makes a slow rider late.
    glm::vec3 seenFrom = rider->transform().position();
    seenFrom.z += rider->speed * (skill.reactionSeconds * 0.5f + kSlowerLaneSeconds);
    const TrackReader::Move move = reader_.decide(RiderView{
        seenFrom, rider->Index, rider->speed, rider->Isslide, rider->Isbooster, rider->Isjumperon});
    if (move == TrackReader::Move::None) {
        // Back toward its own lane once the way is clear, a lane at a time.
        if (now >= homeAgainAt_ && rider->Index != homeLane) {
            pending_ = rider->Index < homeLane ? TrackReader::Move::Right : TrackReader::Move::Left;
            dueAt_ = now + skill.reactionSeconds;
            homeAgainAt_ = now + kHomeEvery;
        }
        return;
    }
    homeAgainAt_ = now + kHomeEvery;
    pending_ = move;
    dueAt_ = now + skill.reactionSeconds;
}

void ComputerRider::send(TrackReader::Move move) {
    char byte = 0;
    switch (move) {
        case TrackReader::Move::Left:
            byte = '1';
            break;
        case TrackReader::Move::Right:
            byte = '2';
            break;
        case TrackReader::Move::Up:
            byte = '3';
            break;
        case TrackReader::Move::Down:
            byte = '4';
            break;
        case TrackReader::Move::None:
            return;
    }
    ++movesMade;
    if (TarnMultiManager* manager = TarnMultiManager::mee)
        manager->dispatchRiderMove(participantId, {static_cast<std::uint8_t>(byte)});
}

}  // namespace lr
