#pragma once

#include <string>

#include "platform/core/component.h"
#include "runner/track_reader.h"

namespace lr {

class AIplayer;

/// How well a computer rider rides.
struct RiderSkill {
    /// Seconds from seeing what to do to doing it.
    float reactionSeconds = 0.25f;
    /// The share of moves it gets wrong (0..1): a missed move is not made at all, and the
    /// rider looks again only after another reaction time.
    float mistakeRate = 0.1f;
    /// How far ahead it reads the track, world units.
    float lookAhead = 200.0f;
    /// How far in front of the line it starts, world units: riders of the same speed on the
    /// same road otherwise finish within a frame of each other.
    float startAhead = 0.0f;
};

enum class RaceDifficulty { Easy, Normal, Hard };

/// Drives one computer rider of a race. The rider makes no choices of its own: this reads
/// the track ahead of it as the autopilot does and hands it move bytes through the match
/// manager's dispatchRiderMove, exactly as a remote player's moves arrive, late by the
/// skill's reaction time and now and then missed.
class ComputerRider : public Component {
public:
    /// The participant id the rider races under ("ai1" ...).
    std::string participantId;
    /// The lane it rides while nothing is in the way: riders spread over the road instead of
    /// all riding the middle lane inside each other.
    int homeLane = 1;
    RiderSkill skill;

    void start() override;
    void update() override;
    std::string typeName() const override { return "ComputerRider"; }

    /// Moves sent and moves missed so far.
    int movesMade = 0;
    int movesMissed = 0;

private:
    void send(TrackReader::Move move);

    TrackReader reader_;
    TrackReader::Move pending_ = TrackReader::Move::None;
    double dueAt_ = 0;
    double lookAgainAt_ = 0;
    double homeAgainAt_ = 0;
    /// Seconds between drifts back home, and after a move it had to make.
    static constexpr double kHomeEvery = 2.0;
    /// How much longer an opponent's lane change takes than the player's rider's (its lane
    /// blend is 4 a second against 7.5: some 0.7 s against 0.4 s to be in the new lane), so
    /// a move two lanes over to a ramp still meets the ramp.
    static constexpr float kSlowerLaneSeconds = 0.3f;
};

}  // namespace lr
