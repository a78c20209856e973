#pragma once

#include <array>
#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "course/power_up_scatter.h"
#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class PlyerMStright;

/// The scenery themes of one track segment: the theme a segment shows is moved onto it.
struct TrackThemes {
    std::vector<Ref<GameObject>> themes;
};

/// The straight endless course: it makes the straight-track rider, puts it (and the camera) at
/// the start, leapfrogs the two 1500-long segments so one always lies ahead of the other in
/// front of the rider, dresses each segment moved ahead with a scenery theme drawn at random,
/// and scatters power-ups ahead in numbers set by the player's upgrade levels.
///
/// The leapfrog, with the rider's z less 100 as `PlayerXpos`: once it reaches segment 0, segment
/// 1 goes 1500 past segment 0 with a newly drawn theme (the theme stays during a bonus level)
/// and power-ups are scattered; once it reaches segment 1, segment 0 goes 1500 past segment 1
/// with the same theme, and power-ups are scattered again.
class LoopTrackCs : public Component {
public:
    static constexpr float segmentLength = 1500.0f;
    /// Themes are drawn from 0 to kDrawnThemes - 1; a draw equal to the last theme takes the
    /// next one, so the last theme index, kDrawnThemes, occurs too.
    static constexpr int kDrawnThemes = 4;
    static constexpr int kThemeCount = kDrawnThemes + 1;
    /// The rider's resource path: this folder followed by the rider's name.
    static constexpr const char* kRiderFolder = "Players/";
    static constexpr const char* kRiderName = "Player1";

    /// The live track: `looptrackCs` from its creation, `Mee` from its start (the rider's).
    static inline LoopTrackCs* looptrackCs = nullptr;
    static inline LoopTrackCs* Mee = nullptr;
    /// True until the first track of this process has started.
    static inline bool isStart = true;

    // Scene configuration.
    std::array<Ref<GameObject>, 2> TrackGroup2;  ///< the two segments
    TrackThemes track1, track2;                  ///< themes of segment 0 and of segment 1
    /// Resource paths of the five power-up templates, magnet, rocket, key, shield, double coins.
    std::array<std::string, PowerUpScatter::kKindCount> Powers;
    Ref<GameObject> Topcoins;  ///< coin rows over the track, shown during booster flight
    std::vector<Ref<GameObject>> Shieldobjects;  ///< shown while a shield taken as a body runs
    Ref<GameObject> boosterr;                    ///< the booster timer display
    /// Where the top coins hang above the rider's height and ahead of it while shown.
    glm::vec3 topcoinsOffset{0.0f, 20.0f, 40.0f};
    /// Told of the rider the track made, before its first frame, so the scene wires it.
    std::function<void(PlyerMStright&)> riderCreated;
    /// Called in a start that finds the first-start key still "true": the player's first
    /// ride of the course, where the scene greets a newcomer.
    std::function<void()> firstRide;

    // State.
    Ref<GameObject> Player;     ///< the rider the track made ("Player")
    Ref<GameObject> playerObj;  ///< the same object, as the rider's users name it
    Ref<GameObject> Aj;         ///< the scene object "AJ"
    Ref<GameObject> playerStartPos;
    bool Isboosterenabled = false;  ///< set by the rider during booster flight
    float PlayerXpos = 0;           ///< the rider's z less 100

    std::string typeName() const override { return "LoopTrackCs"; }
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    /// Scatters power-ups ahead of the rider by the stored upgrade levels (see PowerUpScatter).
    /// Copies left behind the rider are moved ahead again before new ones are made.
    void placePowerUps();
    /// The theme index a theme draw gives: `drawn` (0..3), or the next one when it equals
    /// `lastTheme`.
    static int nextTheme(int drawn, int lastTheme);

    int themeIndex() const { return themeIndex_; }
    int lastTheme() const { return lastTheme_; }
    /// The theme each segment shows (-1 before it has one).
    int segmentTheme(int segment) const { return segmentThemes_[segment == 0 ? 0 : 1]; }
    /// The theme under world z: of the segment whose stretch holds it, -1 for neither.
    int themeAt(float z) const;
    /// Moves the segment's theme `theme` onto it, whole again (the leapfrog's own step; tests
    /// and pictures use it to show a theme at once). The theme the segment showed stays put.
    void dress(int segment, int theme);
    /// How far world z lies into the segment whose stretch holds it (0 to 1500), or -1.
    float intoSegment(float z) const;
    /// Scatters done so far (tests and the summary).
    int scatters() const { return scatters_; }
    /// The rider this track made, or null.
    PlyerMStright* rider() const;
    /// The booster flight began (true) or ended: the flag, the top coins and the timer.
    void setBooster(bool on);
    /// A shield taken as a body: the shield objects show until the rider's shield ends.
    void showShields();

private:
    void makeRider();
    void placeStart();
    void placeTheme(TrackThemes& track, int index, int segment);
    GameObject* copyOf(int kind);
    void hideShieldsWhenDone();
    glm::vec3 segmentPosition(int segment) const;

    int themeIndex_ = 0;
    int lastTheme_ = 0;
    bool segment1Placed_ = false;  ///< phase 2: waiting for the rider to reach segment 1
    std::array<int, 2> segmentThemes_{-1, -1};
    std::array<std::vector<Ref<GameObject>>, PowerUpScatter::kKindCount> copies_;
    std::vector<PowerUpScatter::Drop> drops_;
    bool shieldsShown_ = false;
    int scatters_ = 0;
};

}  // namespace lr
