/*
 * Keeps an endless street under the rider by leapfrogging two slots: Point1 carries pieces of
 * Group1 and Point2 pieces of Group2, and each lay moves the slot behind to one piece length past
 * the slot ahead. update starts a lay once the rider is close to the slot Nextslot names. The same
 * step swaps the slot triggers, places letters and, on alternate lays, drops power-ups or raises
 * the speed. A race instead gets a fixed course, laid once in start. Pieces of a solo run sleep
 * until they are laid, and the oldest goes back to sleep as new ones come.
 */
#include "runner/loopingtrack.h"

#include <algorithm>
#include <cmath>

#include "game/match_state.h"
#include "game/run_choice.h"
#include "game/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/store/store_system.h"
#include "runner/lettergenerator.h"
#include "runner/pickup_motion.h"
#include "runner/player.h"

namespace lr {

void Loopingtrack::awake() {
    Mee = this;
    if (RunChoice::Ismultiplayer) {
        // The race tells the others which rider this phone brings.
        MatchState::outgoingMessage = "oppchar_Player" + std::to_string(RunChoice::myIndex);
        // No rider is created here in a race, so rider() falls back to Player::Mee.
        return;
    }
    const glm::vec3 at = Playerposition ? Playerposition->transform().position() : glm::vec3(0.0f);
    GameObject* riderObject = engine().instantiate("Player1", at);
    if (!riderObject) return;
    Playertoinstantiate = riderObject;
    if (Player* p = riderObject->getComponent<Player>()) p->Charindexvalue = RunChoice::myIndex;
}

void Loopingtrack::onDestroy() {
    // Clears the pointer only if it is still this track's, so a track that has registered since
    // keeps its place.
    if (Mee == this) Mee = nullptr;
}

Player* Loopingtrack::rider() const {
    if (Playertoinstantiate) return Playertoinstantiate->getComponent<Player>();
    return Player::Mee;
}

void Loopingtrack::checkGroupLength(const std::vector<Ref<GameObject>>& group, const char* name) {
    if (group.size() == static_cast<std::size_t>(kGroupLength)) return;
    log().write(std::string("Loopingtrack: ") + name + " holds " + std::to_string(group.size()) +
                " pieces, not " + std::to_string(kGroupLength) +
                ": the booster route lays pieces 32 to 34 and the draw all before them");
}

void Loopingtrack::start() {
    checkGroupLength(Group1, "Group1");
    checkGroupLength(Group2, "Group2");
    // The last three pieces of a group are the booster route and stay out of the draw. With 35
    // pieces the draw covers 0 to 31, and Boosterpiece starts on 34, so the first advance wraps it
    // to 32.
    Piececount = static_cast<int>(Group1.size()) - 3;
    Boosterpiece = static_cast<int>(Group1.size()) - 1;
    if (Point1) Point1->transform().setPosition({0, 0, 0});
    if (Point2 && Point1)
        Point2->transform().setPosition(Point1->transform().position() +
                                        glm::vec3(0, 0, Piecelength));
    // The rider starts at the first slot, so the first lay fills the second one.
    Nextslot = 1;
    Themedata.clear();
    // A piece is drawn every two laid, some 130 in ten minutes: room for hours of riding.
    Themedata.reserve(2048);
    if (RunChoice::Ismultiplayer) {
        layRaceCourse();
    } else if (Piececount > 0) {
        // Has to come before the first layPiece: it sets piecesSleep_, which makes layPiece wake
        // what it lays, and it would otherwise put the opening piece to sleep again.
        sleepAllPieces();
        const int d = random().range(0, Piececount);
        // Nextpiece keeps the opening index for the first lay, which takes the piece of the same
        // number from Group2; Lastpiece keeps the next draw from repeating it.
        Nextpiece = Lastpiece = d;
        layPiece(Group1[static_cast<std::size_t>(d)].get(),
                 Point1 ? Point1->transform().position() : glm::vec3(0.0f));
        Themedata.push_back(d);
    } else {
        log().write("Loopingtrack: the groups hold " + std::to_string(Group1.size()) +
                    " pieces; a run needs at least four (one ordinary and three booster pieces)");
    }
    HideSkyCoins();
}

void Loopingtrack::layRaceCourse() {
    int theme = 0;
    try {
        // stoi throws on text that does not start with a number and on one too large for an int;
        // both end as theme 0.
        theme = std::stoi(MatchState::currentThemename);
    } catch (const std::exception&) {
        theme = 0;
    }
    // A theme outside 1..8 keeps every index 0: the same piece is moved ten times.
    Multitrackarray.fill(0);
    if (theme >= 1 && theme <= 8)
        Multitrackarray = kMultiorders[static_cast<std::size_t>(theme - 1)];
    for (int i = 0; i < kRaceCourseLength; ++i) {
        const auto index = static_cast<std::size_t>(Multitrackarray[static_cast<std::size_t>(i)]);
        // A missing piece leaves a gap in the course, as the places of the others depend on i
        // alone.
        if (index >= Group2.size()) {
            log().write("Loopingtrack: race piece " + std::to_string(index) + " is not in Group2");
            continue;
        }
        layPiece(Group2[index].get(), {0, 0, Piecelength * static_cast<float>(i)});
    }
}

void Loopingtrack::update() {
    Player* p = rider();
    if (!p) return;
    const glm::vec3 riderPos = p->transform().position();
    // Written in a race as well, before the return, because the drop methods measure from it.
    Playerdistace = riderPos.z;
    if (RunChoice::Ismultiplayer) return;
    const Ref<GameObject>& slot = Nextslot == 1 ? Point1 : Point2;
    if (slot && glm::length(riderPos - slot->transform().position()) < kLayDistance) LayNextPiece();
}

void Loopingtrack::layPiece(GameObject* piece, const glm::vec3& at) {
    if (!piece) return;
    // In a race piecesSleep_ stays false, so pieces are only moved and keep the active state they
    // have.
    if (piecesSleep_) keepAwake(*piece);
    piece->transform().setPosition(at);
}

void Loopingtrack::sleepAllPieces() {
    piecesSleep_ = true;
    for (const auto* group : {&Group1, &Group2}) {
        for (const Ref<GameObject>& piece : *group) {
            if (piece) piece->setActive(false);
        }
    }
}

// awake_ lists the latest pieces laid, newest first. Each call shifts the list by one and puts the
// piece that falls off the end to sleep, unless it was laid again since and still has a place
// further up. The check runs after the new piece is entered, so a piece that pushes out its own
// older entry stays awake.
void Loopingtrack::keepAwake(GameObject& piece) {
    piece.setActive(true);
    GameObject* leaving = awake_.back().get();
    // Source and target overlap, so the move runs from the back; a forward one would overwrite
    // entries before they were shifted.
    std::move_backward(awake_.begin(), awake_.end() - 1, awake_.end());
    awake_.front() = Ref<GameObject>(piece);
    const bool stillAwake = std::any_of(
        awake_.begin(), awake_.end(), [&](const Ref<GameObject>& p) { return p.get() == leaving; });
    if (leaving && !stillAwake) leaving->setActive(false);
}

// Wakes sleeping pieces by where they stand, for a z the list may no longer cover. They are not
// entered in awake_, so keepAwake will not put them to sleep until they have been laid again and
// pushed out.
void Loopingtrack::wakePiecesAt(float z) {
    if (!piecesSleep_) return;
    for (const auto* group : {&Group1, &Group2}) {
        for (const Ref<GameObject>& piece : *group) {
            if (!piece || piece->activeSelf()) continue;
            const float from = piece->transform().position().z;
            // The far end is excluded, so a z exactly on a joint belongs to the piece that starts
            // there.
            if (z >= from && z < from + Piecelength) piece->setActive(true);
        }
    }
}

void Loopingtrack::setSlotTrigger(const Ref<GameObject>& slot, bool on) {
    if (!slot) return;
    if (Collider* c = slot->getComponent<Collider>()) c->setEnabled(on);
}

// Cycles through the three booster pieces, 32, 33, 34 and back to 32. An index outside that range,
// as a group of the wrong length gives, stays where it is and is laid over and over.
void Loopingtrack::advanceBoosterPiece() {
    if (Boosterpiece >= kFirstBoosterPiece && Boosterpiece < kLastBoosterPiece) {
        ++Boosterpiece;
    } else if (Boosterpiece == kLastBoosterPiece) {
        Boosterpiece = kFirstBoosterPiece;
    }
    Nextpiece = Boosterpiece;
}

// Changes a repeated draw without drawing again: 7 after 7 becomes 6, while 0 after 0 and 1 after
// 1 both become 2.
int Loopingtrack::avoidRepeat(int drawn, int last) {
    if (drawn != last) return drawn;
    return drawn <= 1 ? 2 : drawn - 1;
}

void Loopingtrack::drawNextPiece() {
    const int a = avoidRepeat(random().range(0, Piececount), Lastpiece);
    Nextpiece = Lastpiece = a;
    Themedata.push_back(a);
}

// One step of the leapfrog. With Nextslot 1 the rider nears Point1 and the piece beyond it goes to
// Point2; otherwise the roles are swapped. An ordinary index is drawn only in the second case and
// used twice, first from Group1 and then from Group2, whereas a boosting rider gets a new booster
// index at every lay.
void Loopingtrack::LayNextPiece() {
    Player* p = rider();
    const bool boosting = p && p->Isbooster;
    if (Nextslot == 1) {
        if (boosting) advanceBoosterPiece();
        if (Point1 && Point2) {
            Point2->transform().setPosition(Point1->transform().position() +
                                            glm::vec3(0, 0, Piecelength));
            // The cast turns a negative index into a huge one, so this single test covers both
            // ends.
            if (static_cast<std::size_t>(Nextpiece) < Group2.size()) {
                layPiece(Group2[static_cast<std::size_t>(Nextpiece)].get(),
                         Point2->transform().position());
            }
        }
        setSlotTrigger(Point1, false);
        setSlotTrigger(Point2, true);
        Nextslot = 2;
        // Point1 is the slot the rider is coming up to, not the one just filled.
        if (Point1) PlaceLetter(Point1->transform().position().z);
        DropRandomPower();
        DropUpgradedPowers();
        return;
    }
    if (boosting) {
        advanceBoosterPiece();
    } else {
        drawNextPiece();
    }
    if (Point1 && Point2) {
        Point1->transform().setPosition(Point2->transform().position() +
                                        glm::vec3(0, 0, Piecelength));
        if (static_cast<std::size_t>(Nextpiece) < Group1.size()) {
            layPiece(Group1[static_cast<std::size_t>(Nextpiece)].get(),
                     Point1->transform().position());
        }
    }
    setSlotTrigger(Point2, false);
    setSlotTrigger(Point1, true);
    Nextslot = 1;
    if (Point2) PlaceLetter(Point2->transform().position().z);
    if (p) {
        p->speed += kSpeedStepPerTwoPieces;
        // The static copy has to follow each change of the rider's own speed, or its readers would
        // keep the old value.
        Player::Playervelocity = p->speed;
    }
}

float Loopingtrack::dropLaneX() {
    return Droplanes[static_cast<std::size_t>(random().range(0, 3))];
}

namespace {

GameObject* item(const std::vector<Ref<GameObject>>& pickups, std::size_t i) {
    return i < pickups.size() ? pickups[i].get() : nullptr;
}

}  // namespace

// Six kinds are equally likely. Five take the third pickup of their list, which dropByLevel does
// not touch as it uses the first two; the sixth moves the look changer. The pickup is moved
// wherever it stands, so one the rider has not reached yet can jump further ahead.
void Loopingtrack::DropRandomPower() {
    static constexpr char kKinds[] = {'D', 'M', 'K', 'B', 'S', 'C'};
    const char kind = kKinds[random().range(0, 6)];
    const float x = dropLaneX();
    const std::vector<Ref<GameObject>>* pickups = nullptr;
    switch (kind) {
        case 'D':
            pickups = &Doublepwr;
            break;
        case 'M':
            pickups = &Magnetpwr;
            break;
        case 'K':
            pickups = &Keypwr;
            break;
        case 'B':
            pickups = &Boosterpwr;
            break;
        case 'S':
            pickups = &Shieldpwr;
            break;
        default:
            break;
    }
    if (pickups) {
        if (GameObject* o = item(*pickups, 2)) {
            o->transform().setPosition({x, kDropHeight, Playerdistace + kRandomDropAhead});
            letPhysicsMove(*o);
        }
        return;
    }
    if (RunChoice::Ismultiplayer || !Changecharacterobject) return;
    Changecharacterobject->transform().setPosition(
        {x, kDropHeight, Playerdistace + kLookChangerDropAhead});
    letPhysicsMove(*Changecharacterobject);
    Changecharacterobject->sendMessage("PickOtherLook");
}

// Places a kind's first pickup at a distance set by the player's upgrade level: level 3 takes
// distances[2], counted from the rider. Without an upgrade the stored level reads 0 and nothing is
// placed.
void Loopingtrack::dropByLevel(const std::vector<Ref<GameObject>>& pickups,
                               std::string_view levelKey, const std::array<float, 5>& distances) {
    GameObject* first = item(pickups, 0);
    GameObject* second = item(pickups, 1);
    // Only a pickup lying at or behind the parking line counts as free, so one still out on the
    // street is not pulled away.
    const bool firstParked = first && first->transform().position().z <= kParkedZ;
    if (firstParked) letPhysicsMove(*first);
    if (second && second->transform().position().z <= kParkedZ) letPhysicsMove(*second);
    const int level = progressStore(engine()).getInt(levelKey, 0);
    if (level < 1 || level > 5) return;
    if (firstParked) {
        first->transform().setPosition(
            {dropLaneX(), kDropHeight,
             distances[static_cast<std::size_t>(level - 1)] + Playerdistace});
    }
}

void Loopingtrack::DropDouble() {
    dropByLevel(Doublepwr, SavedKeys::DoubleLevelKey, kDoubleDrop);
}
void Loopingtrack::DropMagnet() {
    dropByLevel(Magnetpwr, SavedKeys::MagnetLevelKey, kMagnetDrop);
}
void Loopingtrack::DropKey() {
    dropByLevel(Keypwr, SavedKeys::KeyLevelKey, kKeyDrop);
}
void Loopingtrack::DropBooster() {
    dropByLevel(Boosterpwr, SavedKeys::RocketLevelKey, kBoosterDrop);
}
void Loopingtrack::DropShield() {
    dropByLevel(Shieldpwr, SavedKeys::ShieldLevelKey, kShieldDrop);
}

void Loopingtrack::DropUpgradedPowers() {
    // The draws are independent, so one kind can come up more than once; the repeat then moves its
    // pickup only if that is still parked.
    for (int i = 0; i < 3; ++i) {
        switch (random().range(0, 5)) {
            case 0:
                DropDouble();
                break;
            case 1:
                DropMagnet();
                break;
            case 2:
                DropKey();
                break;
            case 3:
                DropBooster();
                break;
            default:
                DropShield();
                break;
        }
    }
}

// A lane is free where a ray down meets the road itself, just before, at and after the spot:
// no crate, bar or gap there.
bool Loopingtrack::laneIsFree(float x, float z) const {
    PhysicsWorld* world = engine().system<PhysicsWorld>();
    // Without a physics world no lane counts as free, so no letter is placed blind.
    if (!world) return false;
    for (float dz : {-6.0f, 0.0f, 6.0f}) {
        // The ray runs from height 40 down to -20 and reports the first thing it meets, so a crate
        // on the road hides the ground beneath it. Triggers are ignored and do not block a lane.
        const auto hit = world->raycast(glm::vec3(x, 40, z + dz), glm::vec3(0, -1, 0), 60.0f,
                                        kDefaultRaycastLayers, QueryTriggers::Ignore);
        if (!hit || !hit->gameObject || !hit->gameObject->compareTag("Ground") ||
            hit->point.y > 1.0f || hit->point.y < -1.0f)
            return false;
    }
    return true;
}

// The piece in the slot ahead has stood there since the lay before, so the ray casts see it.
void Loopingtrack::PlaceLetter(float slotZ) {
    Lettergenerator* letters = Lettergenerator::Mee;
    const Player* p = rider();
    if (!letters || !p || !letters->collecting() || !letters->pickupShown()) return;
    const float riderZ = p->transform().position().z;
    GameObject& pickup = letters->gameObject();
    // A letter still ahead of the rider can be collected, so it stays where it is.
    if (pickup.transform().position().z > riderZ) return;
    const float z = std::max(slotZ + kLetterFromSlot, riderZ + kLetterAheadOfRider);
    // Past this point the letter would leave the piece whose lanes can be tested; it waits for a
    // later lay.
    if (z > slotZ + kLetterToSlotEnd) return;
    const int first = random().range(0, 3);
    for (int i = 0; i < 3; ++i) {
        // Tries all three lanes from a random one, wrapping round: a first of 2 gives 2, 0, 1. If
        // none is free the letter is left alone until the next lay.
        const float x = Player::kLanex[static_cast<std::size_t>((first + i) % 3)];
        if (!laneIsFree(x, z)) continue;
        pickup.transform().setPosition({x, kLetterDropHeight, z});
        letters->drop();
        return;
    }
}

void Loopingtrack::ShowSkyCoins() {
    for (auto& o : Topcoinsgroup) {
        if (o) o->setActive(true);
    }
}

void Loopingtrack::HideSkyCoins() {
    for (auto& o : Topcoinsgroup) {
        if (o) o->setActive(false);
    }
}

void Loopingtrack::ResetCulling() {
    // No layer is named "Everything", so the lookup gives -1: every layer.
    if (Camera* camera = gameObject().getComponent<Camera>()) camera->cullingMask = 0xffffffffu;
}

}  // namespace lr
