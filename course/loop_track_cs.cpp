/*
 * Keeps a straight road going under the rider with two segments that leapfrog: update() moves the
 * one left behind to the far end of the other and puts a theme on it. start() makes the rider
 * first, because placing it and scattering power-ups both need Player. Later scatters come with
 * the segment moves. The rider calls back through its hooks to switch the booster flight and show
 * the shields, while update() watches for the shield's end.
 */
#include "course/loop_track_cs.h"

#include <algorithm>

#include "course/course_theme.h"
#include "editor/plyer_m_stright.h"
#include "game/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/store/store_system.h"

namespace lr {

namespace {
/// A copy this far behind the rider is out of the run and may be dropped ahead again.
constexpr float kCopyBehind = 50.0f;
constexpr const char* kTrue = "true";
constexpr const char* kFalse = "false";
}  // namespace

void LoopTrackCs::awake() {
    looptrackCs = this;
}

void LoopTrackCs::onDestroy() {
    // Cleared only if they still point here, so a track that has since taken over keeps its place.
    if (looptrackCs == this) looptrackCs = nullptr;
    if (Mee == this) Mee = nullptr;
}

// A repeat moves on by one: drawing 2 after 2 gives 3. It does not wrap, so repeating the highest
// draw gives an index one above it, and each track needs a theme there.
int LoopTrackCs::nextTheme(int drawn, int lastTheme) {
    return drawn == lastTheme ? drawn + 1 : drawn;
}

void LoopTrackCs::start() {
    Mee = this;
    if (GameObject* timer = boosterr.get()) timer->setActive(false);
    playerStartPos = engine().find("PlayerStartPos");
    Aj = engine().find("AJ");
    makeRider();
    placeStart();
    themeIndex_ = 0;
    placeTheme(track1, 0, 0);
    // Counting theme 0 as the last one turns a first draw of 0 into 1.
    lastTheme_ = 0;
    placePowerUps();
}

void LoopTrackCs::makeRider() {
    // Without a start marker the rider is made at the origin.
    const glm::vec3 at = playerStartPos ? playerStartPos->transform().position() : glm::vec3(0);
    GameObject* made = engine().instantiate(std::string(kRiderFolder) + kRiderName, at);
    if (!made) {
        log().write(
            "LoopTrackCs: no rider resource \"Players/Player1\"; register the "
            "straight-track rider's prefab before the course");
        return;
    }
    made->setName("Player");
    Player = made;
    playerObj = made;
    PlyerMStright* r = made->getComponent<PlyerMStright>();
    if (!r) return;
    // The hooks capture this, so they may be called only while this component lives.
    r->hooks.trackBooster = [this](bool on) { setBooster(on); };
    r->hooks.showShields = [this] { showShields(); };
    // Runs with the hooks already set, but before placeStart() moves the rider.
    if (riderCreated) riderCreated(*r);
}

// The camera starts at the rider's start every time, except in the first start of a process
// after the first one ever: that start leaves the camera where the scene put it.
void LoopTrackCs::placeStart() {
    KeyValueStore& store = progressStore(engine());
    const std::string_view key = SavedKeys::EditorTrackFirstStartKey;
    if (!store.hasKey(key)) store.setText(key, kTrue);
    // Must come before the key is set to "false" below, since firstRide runs only while it reads
    // "true".
    if (firstRide && store.getText(key) == kTrue) firstRide();
    if (!playerStartPos) return;
    const glm::vec3 at = playerStartPos->transform().position();
    if (Player) Player->transform().setPosition(at);
    bool moveCamera = true;
    // In the first process ever the key is "true", so the camera moves and the key turns "false".
    // In the next process the first start finds "false" and leaves the camera; a second start
    // there skips this block and moves it.
    if (isStart) {
        isStart = false;
        moveCamera = store.getText(key) == kTrue;
        if (moveCamera) store.setText(key, kFalse);
    }
    GameObject* camera = engine().findWithTag("MainCamera");
    if (moveCamera && camera) camera->transform().setPosition(at);
}

// The segment must be 0 or 1, as the index is not checked. An empty slot reads as the origin.
glm::vec3 LoopTrackCs::segmentPosition(int segment) const {
    const GameObject* s = TrackGroup2[static_cast<std::size_t>(segment)].get();
    return s ? s->transform().position() : glm::vec3(0);
}

void LoopTrackCs::placeTheme(TrackThemes& track, int index, int segment) {
    // Recorded before the index is checked, so themeAt() reports the requested theme even when the
    // track lacks it.
    segmentThemes_[static_cast<std::size_t>(segment)] = index;
    if (index < 0 || index >= static_cast<int>(track.themes.size())) {
        log().write("LoopTrackCs: segment " + std::to_string(segment) + " has no theme " +
                    std::to_string(index) + "; give each track at least five themes");
        return;
    }
    GameObject* theme = track.themes[static_cast<std::size_t>(index)].get();
    if (!theme) return;
    theme->transform().setPosition(segmentPosition(segment));
    if (CourseTheme* dressing = theme->getComponent<CourseTheme>()) dressing->refresh();
}

void LoopTrackCs::dress(int segment, int theme) {
    placeTheme(segment == 0 ? track1 : track2, theme, segment == 0 ? 0 : 1);
}

PlyerMStright* LoopTrackCs::rider() const {
    return Player ? Player->getComponent<PlyerMStright>() : nullptr;
}

// If segmentLength were 1000 and segment 0 stood at 0, a rider at 100 would put segment 1 at 1000,
// at 1100 segment 0 at 2000, and at 2100 segment 1 at 3000. The 100 metres taken off the rider's z
// mean a segment moves only once the rider is well past its end.
void LoopTrackCs::update() {
    const GameObject* rider = Player.get();
    GameObject* segment0 = TrackGroup2[0].get();
    GameObject* segment1 = TrackGroup2[1].get();
    if (!rider || !segment0 || !segment1) return;
    PlayerXpos = rider->transform().position().z - 100.0f;
    const glm::vec3 ahead{0.0f, 0.0f, segmentLength};
    if (!segment1Placed_ && PlayerXpos >= segment0->transform().position().z) {
        segment1->transform().setPosition(segment0->transform().position() + ahead);
        segment1Placed_ = true;
        const PlyerMStright* r = this->rider();
        // During a bonus level the theme stays as it was and this move scatters nothing.
        if (!(r && r->bonusLevel)) {
            themeIndex_ = nextTheme(random().range(0, kDrawnThemes), lastTheme_);
            placePowerUps();
        }
        lastTheme_ = themeIndex_;
        placeTheme(track2, themeIndex_, 1);
    } else if (segment1Placed_ && PlayerXpos >= segment1->transform().position().z) {
        segment0->transform().setPosition(segment1->transform().position() + ahead);
        segment1Placed_ = false;
        // Uses the same index as segment 1. That works because track1 and track2 hold separate
        // objects, so one theme can stand on both segments at once.
        placeTheme(track1, themeIndex_, 0);
        placePowerUps();
    }
    hideShieldsWhenDone();
}

int LoopTrackCs::themeAt(float z) const {
    for (int s = 0; s < 2; ++s) {
        const float from = segmentPosition(s).z;
        // The slot is tested as well because an empty one reads as z 0 and would match. The range
        // is half open, so a z on the joint belongs to the segment ahead.
        if (TrackGroup2[static_cast<std::size_t>(s)] && z >= from && z < from + segmentLength)
            return segmentThemes_[static_cast<std::size_t>(s)];
    }
    return -1;
}

float LoopTrackCs::intoSegment(float z) const {
    for (int s = 0; s < 2; ++s) {
        const float from = segmentPosition(s).z;
        if (TrackGroup2[static_cast<std::size_t>(s)] && z >= from && z < from + segmentLength)
            return z - from;
    }
    // Distances into a segment are never negative, so -1 can only mean off both segments.
    return -1;
}

void LoopTrackCs::placePowerUps() {
    const GameObject* rider = Player.get();
    if (!rider) return;
    KeyValueStore& store = progressStore(engine());
    std::array<int, PowerUpScatter::kKindCount> levels{};
    for (int k = 0; k < PowerUpScatter::kKindCount; ++k)
        levels[static_cast<std::size_t>(k)] = store.getInt(PowerUpScatter::levelKey(k), 0);
    PowerUpScatter::drops(levels, rider->transform().position().z, drops_);
    for (const PowerUpScatter::Drop& d : drops_) {
        GameObject* copy = copyOf(d.kind);
        if (!copy) continue;
        const float x = PowerUpScatter::laneXs[static_cast<std::size_t>(random().range(0, 3))];
        // Moved before the next drop asks for a copy, so copyOf() finds this one ahead and does
        // not hand it out twice in a scatter.
        copy->transform().setPosition({x, PowerUpScatter::kDropHeight, d.z});
        copy->setActive(true);
    }
    ++scatters_;
}

// A copy behind the rider (passed, or moved away when taken) is dropped again; one taken as a
// body is gone, and a new one is made from the template.
GameObject* LoopTrackCs::copyOf(int kind) {
    auto& copies = copies_[static_cast<std::size_t>(kind)];
    // Empty references go first because the loop below uses each one unchecked.
    std::erase_if(copies, [](const Ref<GameObject>& c) { return !c.get(); });
    // With the rider at 400 the limit is 350: a copy at 340 is reused, one at 360 is not.
    const float behind = Player ? Player->transform().position().z - kCopyBehind : 0.0f;
    for (Ref<GameObject>& c : copies) {
        // Not one placed by this scatter already (those lie ahead).
        if (c->transform().position().z < behind) return c.get();
    }
    const std::string& path = Powers[static_cast<std::size_t>(kind)];
    // A kind with no path is simply not dropped.
    if (path.empty()) return nullptr;
    GameObject* made = engine().instantiate(path);
    if (!made) return nullptr;
    copies.emplace_back(made);
    return made;
}

void LoopTrackCs::setBooster(bool on) {
    Isboosterenabled = on;
    if (GameObject* timer = boosterr.get()) {
        // Shown afresh, so its count starts again with each flight.
        timer->setActive(false);
        timer->setActive(on);
    }
    GameObject* coins = Topcoins.get();
    if (!coins) return;
    coins->setActive(on);
    if (!on) return;
    if (const GameObject* rider = Player.get()) {
        // Read once as the flight begins; x is 0 whichever lane the rider is in.
        const glm::vec3 at = rider->transform().position();
        coins->transform().setPosition({0.0f, at.y + topcoinsOffset.y, at.z + topcoinsOffset.z});
    }
    if (CourseTheme* rows = coins->getComponent<CourseTheme>()) rows->refresh();
}

void LoopTrackCs::showShields() {
    for (Ref<GameObject>& s : Shieldobjects) {
        if (s) s->setActive(true);
    }
    shieldsShown_ = true;
}

void LoopTrackCs::hideShieldsWhenDone() {
    if (!shieldsShown_) return;
    const PlyerMStright* r = rider();
    // A missing rider counts as a finished shield. The rider's shield flag must be set by the next
    // update(), or the objects just shown are hidden again.
    if (r && r->shield) return;
    for (Ref<GameObject>& s : Shieldobjects) {
        if (s) s->setActive(false);
    }
    shieldsShown_ = false;
}

}  // namespace lr
