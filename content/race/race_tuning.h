#pragma once

#include <array>
#include <glm/vec3.hpp>

#include "race/computer_rider.h"

namespace lr::race_tuning {

/// Units in front of the line a hard computer rider starts (see kHard).
inline constexpr float kHardStartAhead = 4.0f;

/// The computer riders' skills. At the race speed of 45 a lane change has to start some 37
/// units before a block (the track reader's margin); a reaction time eats 45 units a second
/// of that, and a missed move means a crash and a respawn at the last save point, which costs
/// a few seconds. Easy reacts late and misses one move in four, so it falls every half
/// minute or so and a new player, who falls now and then too, wins; hard sees as far as the
/// autopilot, reacts in a tenth of a second and misses one in fifty, and so rides as cleanly
/// as a good player at the same speed on the same road: the two would cross the line within a
/// frame. Hard starts a tenth of a second up the road (4 units), so a player who rides
/// cleanly but takes no booster loses to it, and one who falls once loses by far.
inline constexpr RiderSkill kEasy{0.45f, 0.25f, 170.0f};
inline constexpr RiderSkill kNormal{0.25f, 0.10f, 200.0f};
inline constexpr RiderSkill kHard{0.10f, 0.02f, 240.0f, kHardStartAhead};

inline constexpr RiderSkill skillFor(RaceDifficulty d) {
    return d == RaceDifficulty::Easy ? kEasy : d == RaceDifficulty::Hard ? kHard : kNormal;
}

/// Seconds between two syncs of the local rider's position, sent unreliably to the others.
/// Once a second left remote riders drawn far from where they were over a poor link. In
/// scripts/race-netem races, with remote riders carried on from each sync by its age, at
/// 150 ms ± 40 ms and 2 % loss on each link the drawn error along the ground had a p99 of 24
/// units and the corrections one of 52; four syncs a second brought them to 8 and 22, and at
/// 300 ms ± 80 ms with 5 % loss from 58 and 72 to 12 and 28. With no lag the drawn height's
/// p99 (a rider's flight) went from 6.5 to 4.6. A sync is some 40 bytes: four a second cost
/// nothing a phone would notice.
inline constexpr float kSyncSeconds = 0.25f;

/// Each opponent rides on a physics layer of its own, so its slide or ramp opens the bars for
/// it alone; a race has at most four opponents (five riders with four friends).
inline constexpr std::array<int, 4> kOpponentLayers{16, 17, 18, 19};
/// The markers over the riders are seen by the mini-map camera only.
inline constexpr int kMinimapLayer = 3;

/// The lanes the computer riders keep to when nothing is in the way: either side of the
/// player, so the four riders are seen apart.
inline constexpr std::array<int, 4> kComputerHomeLanes{0, 2, 0, 2};
/// The third and fourth opponents start a few lengths behind the line, so the two riders of
/// one lane are seen one behind the other (a head start of a tenth of a second for the others).
inline constexpr std::array<float, 4> kOpponentStartBack{0, 0, 6, 6};

/// The riders line up across the start, the player in the middle; the opponents move to the
/// middle lane at the second speed step, as the player's rider does, riding through each other.
inline constexpr std::array<float, 4> kOpponentStartX{-6.5f, 6.2f, -3.2f, 3.1f};

/// The finish line stands this far before the end of the tenth piece, where the course's
/// road still runs under it.
inline constexpr float kFinishBeforeEnd = 20.0f;
/// The podium stands past the finish: first place highest in the middle, then left, right,
/// and the outer places, as a results ceremony reads from the finish camera.
inline constexpr float kPodiumPastFinish = 40.0f;
inline constexpr std::array<glm::vec3, 5> kPodium{{
    {0, 3, 0},
    {-6, 2, 0},
    {6, 1.5f, 0},
    {-12, 0.8f, 0},
    {12, 0.5f, 0},
}};
/// The finish camera looks back at the podium from ahead of it and a little above.
inline constexpr glm::vec3 kFinishCamera{0, 9, 32};

/// The opening shot of a race looks back at the riders lined up at the start from ahead and
/// to the side, so the countdown is seen over the four of them; it drifts in a little while
/// they wait.
inline constexpr glm::vec3 kOpeningCamera{12, 7, 30};
inline constexpr glm::vec3 kOpeningLook{0, 1, 0};
inline constexpr glm::vec3 kOpeningGlide{10, 6, 26};

/// The results page comes up this long after the race ends, once the finish camera has
/// swung round to the podium.
inline constexpr float kResultsDelay = 3.0f;

/// The mini-map: an overhead camera in the top-right corner, this wide a view of the road
/// around the player, centred a little ahead of it.
inline constexpr float kMinimapSize = 90.0f;
inline constexpr float kMinimapAhead = 40.0f;
inline constexpr float kMinimapHeight = 200.0f;

}  // namespace lr::race_tuning
