/*
 * Turns physics contacts into what happens to the rider: power-ups, coins, save points, the
 * finish, landings, crashes and look changes. Trigger contacts first pass firstTouch, so an object
 * met by two of the rider's colliders acts once, and then run through a list of name and tag
 * tests; solid contacts run through a second list. Timed power-ups set a flag and schedule, by
 * name, the handler that ends them. Taken objects wait in comebacks_ until Reshowafter finds them
 * due. Ground contacts are counted, so each enter must be matched by its exit.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include "game/match_state.h"
#include "game/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/store/store_system.h"
#include "platform/tween/tween.h"
#include "presentation/loop_sound_manager.h"
#include "presentation/sound_manager.h"
#include "runner/hud_text.h"
#include "runner/leveltarget.h"
#include "runner/loopingtrack.h"
#include "runner/missionselection.h"
#include "runner/missiontarget.h"
#include "runner/player.h"

namespace lr {
namespace {

constexpr float kPowerupVolume = 300;
constexpr float kCrashVolume = 60;
constexpr float kRollingVolume = 50;
/// A hidden pick-up shows again this long after it was taken, for when its piece comes back.
constexpr float kReshowSeconds = 2.0f;
// Coins are deactivated whole rather than just hidden, so they come back through the Activate kind
// of Comeback.
constexpr float kCoinBackSeconds = 3.0f;

// Null when no level target exists, so callers test the result before using it.
Leveltarget* hud() {
    return Leveltarget::Mee;
}

// Each power-up taken counts towards a mission asking for its kind.
void countForMission(int type) {
    if (Missiontarget* missions = Missiontarget::Mee) missions->Collected(type);
}

}  // namespace

void Player::playSound(const std::shared_ptr<const AudioClip>& clip, float volumePercent) {
    SoundManager& sounds = SoundManager::Instance(engine());
    sounds.PlayClip(clip);
    sounds.SetVolume(volumePercent);
}

void Player::playRollingLoop() {
    LoopSoundManager& loop = LoopSoundManager::Instance(engine());
    loop.PlayLoop(Idlsound);
    loop.SetVolume(kRollingVolume);
}

void Player::pauseRollingLoop() {
    LoopSoundManager::Instance(engine()).Pause();
}

// A negative Charindexvalue turns into a huge index in the cast, so the one bounds test rejects
// both ends; an empty slot is skipped as well.
void Player::showShadow(bool shown) {
    const auto look = static_cast<std::size_t>(Charindexvalue);
    if (look < Shadowobj.size() && Shadowobj[look]) Shadowobj[look]->setActive(shown);
}

// Only the drawing is switched off: the object stays active, and its collider is not touched here.
// A pick-up taken at game time 20 is drawn again from 22.
void Player::hidePickup(GameObject& pickup) {
    if (Drawable* r = pickup.getComponent<Drawable>()) r->setEnabled(false);
    comebacks_.push_back(
        {Ref<GameObject>(pickup), time().time + kReshowSeconds, Comeback::Kind::Renderer});
}

// Works in two passes so that nothing is erased while the list is being walked: an entry that is
// due is restored and its reference cleared, then all cleared entries go. Entries whose object has
// since been destroyed have an empty reference too and leave the same way.
void Player::Reshowafter() {
    const double now = time().time;
    for (Comeback& c : comebacks_) {
        if (c.due > now || !c.object) continue;
        if (c.kind == Comeback::Kind::Renderer) {
            if (Drawable* r = c.object->getComponent<Drawable>()) r->setEnabled(true);
        } else {
            c.object->setActive(true);
        }
        c.object.reset();
    }
    std::erase_if(comebacks_, [](const Comeback& c) { return !c.object; });
}

void Player::showEffect(const char* effectName) {
    Leveltarget* h = hud();
    if (!h) return;
    // Wrapped in a string_view so that == compares the text, not the pointers. A name not listed
    // gets the character effect.
    const std::string_view name(effectName);
    GameObject* effect = name == "Shield"   ? h->Shieldeffect.get()
                         : name == "Key"    ? h->Keyeffect.get()
                         : name == "Rocket" ? h->Rocketeffect.get()
                         : name == "Magnet" ? h->Magneteffect.get()
                         : name == "Double" ? h->Doubleeffect.get()
                                            : h->Charactereffect.get();
    h->showEffect(effect);
}

void Player::showPowerBar(const char* iconName, float seconds) {
    Leveltarget* h = hud();
    if (!h) return;
    const std::string_view name(iconName);
    GameObject* icon = name == "Shield"   ? h->Shieldicon.get()
                       : name == "Rocket" ? h->Boostericon.get()
                       : name == "Magnet" ? h->Magneticon.get()
                                          : h->Doubleicon.get();
    h->ShowPowerBar(h->progressObj.get(), icon, seconds);
}

// --- Trigger rules, in the order they are checked ---------------------------------------

void Player::onShield(GameObject& other) {
    Isshield = true;
    if (Shieldobj) Shieldobj->setActive(true);
    applyCollisionRules();
    // Both pending endings are dropped before the new one is set. Otherwise a shield taken 6
    // seconds into an earlier one would be ended by the old timer after 4 seconds instead of
    // lasting its full 10.
    cancelInvoke("Disablecollision");
    cancelInvoke("Makeshielddisable");
    invoke("Makeshielddisable", 10.0f);
    hidePickup(other);
    showEffect("Shield");
    showPowerBar("Shield", 10.0f);
    playSound(Powerupsound, kPowerupVolume);
    countForMission(Missionselection::kShield);
}

// A key has no timer and no flag: it adds one to the stored lives count, with kLivesWhenMissing
// handed over for a store that has no count yet.
void Player::onKey(GameObject& other) {
    KeyValueStore& store = progressStore(engine());
    store.addInt(SavedKeys::LivesKey, 1, SavedKeys::kLivesWhenMissing);
    hidePickup(other);
    showEffect("Key");
    playSound(Powerupsound, kPowerupVolume);
    countForMission(Missionselection::kKey);
}

// Shares Isbooster with the ramp launch, so boosterRunning_ is what tells the two flights apart.
void Player::onBooster(GameObject& other) {
    Isbooster = true;
    boosterRunning_ = true;
    if (Boostereffect) Boostereffect->setActive(true);
    if (Boosterlines) Boosterlines->setActive(true);
    applyCollisionRules();
    cancelInvoke("Makeboosterfalse");
    invoke("Makeboosterfalse", 10.0f);
    invoke("Makefreezey", 2.0f);
    cancelInvoke("Revertback");
    hidePickup(other);
    showEffect("Rocket");
    setPose(kPoseFlying);
    playSound(Powerupsound, kPowerupVolume);
    // The speed must be saved before it is doubled: at speed 10, Playervelocity keeps 10 for the
    // return and the flight goes at 20.
    Playervelocity = speed;
    speed = 2.0f * speed;
    if (Loopingtrack::Mee) Loopingtrack::Mee->ShowSkyCoins();
    showPowerBar("Rocket", 10.0f);
    countForMission(Missionselection::kBooster);
    syncFlightChange();
}

void Player::onMagnet(GameObject& other) {
    magnetEnabled = true;
    if (Magnetobj) Magnetobj->setActive(true);
    hidePickup(other);
    showEffect("Magnet");
    cancelInvoke("Makemagnetfalse");
    invoke("Makemagnetfalse", 10.0f);
    showPowerBar("Magnet", 10.0f);
    playSound(Powerupsound, kPowerupVolume);
    countForMission(Missionselection::kMagnet);
}

void Player::onDouble(GameObject& other) {
    Isdoublecoins = true;
    cancelInvoke("Makedoublefalse");
    invoke("Makedoublefalse", 15.0f);
    hidePickup(other);
    showEffect("Double");
    showPowerBar("Double", 15.0f);
    playSound(Powerupsound, kPowerupVolume);
    countForMission(Missionselection::kDouble);
}

void Player::onCoin(GameObject& coin) {
    if (Coineffectobj) {
        Tween::scaleTo(
            *Coineffectobj,
            {.value = glm::vec3(0.1f, 0.1f, 1), .time = 0.25f, .ease = "easeInOutElastic"});
        Tween::scaleTo(*Coineffectobj,
                       {.value = glm::vec3(0, 0, 1), .time = 0.15f, .delay = 0.15f});
    }
    // This hides the coin and takes it out of play at once, unlike hidePickup, which leaves the
    // object active.
    coin.setActive(false);
    if (Leveltarget* h = hud()) h->addCoins(Isdoublecoins ? 2 : 1);
    // Looked up once: searching the scene by name on every coin costs more than the coin.
    if (!textCoinCountLooked_) {
        textCoinCount_ = engine().find("TextCoinCount");
        // Set even when the search finds nothing, so a scene without the text is not searched
        // again for each coin.
        textCoinCountLooked_ = true;
    }
    // Runs after addCoins, so the text shows the total with this coin in it.
    if (textCoinCount_) setText(*textCoinCount_, hud() ? hud()->coinsText() : "0");
    comebacks_.push_back(
        {Ref<GameObject>(coin), time().time + kCoinBackSeconds, Comeback::Kind::Activate});
}

// A ramp launch borrows Isbooster, so obstacles recognised by tag do not end the run in the air.
// Isjumper keeps onGround from calling Makefreezey during the launch, and boosterRunning_ is left
// as it was.
void Player::onJumper() {
    Isjumper = true;
    Isbooster = true;
    setPose(kPoseRamp);
    invoke("Makejumperfalse", 0.75f);
    playSound(Powerupsound, kPowerupVolume);
    syncFlightChange();
}

// Counts overlaps per collider. The first enter stores 1 and returns true; a second raises it to 2
// and returns false, and two exits are then needed before a touch counts as first again. Entries
// of destroyed colliders are dropped beforehand.
bool Player::firstTouch(Collider& other) {
    std::erase_if(overlaps_, [](const Overlap& o) { return !o.other; });
    for (Overlap& o : overlaps_) {
        if (o.other.get() == &other) return ++o.count == 1;
    }
    overlaps_.push_back({Ref<Collider>(other), 1});
    return true;
}

void Player::endTouch(Collider& other) {
    for (Overlap& o : overlaps_) {
        if (o.other.get() == &other && o.count > 0) --o.count;
    }
    std::erase_if(overlaps_, [](const Overlap& o) { return !o.other || o.count == 0; });
}

void Player::onTriggerExit(Collider& collider) {
    endTouch(collider);
}

// Some objects are recognised by name and others by tag, so renaming or retagging one in the scene
// changes what it does here.
void Player::onTriggerEnter(Collider& collider) {
    if (!firstTouch(collider)) return;
    GameObject& other = collider.gameObject();
    const std::string& name = other.name();
    if (name == "Shield") onShield(other);
    if (other.compareTag("Key")) onKey(other);
    if (other.compareTag("Booster")) onBooster(other);
    if (other.compareTag("Magnet")) onMagnet(other);
    if (name == "Camtrigger") invoke("Makecamtriggerfalse", 6.0f);
    if (other.compareTag("Double")) onDouble(other);
    if (other.compareTag("Clone")) other.setActive(false);
    if (name == "Coin_new") onCoin(other);
    if (other.compareTag("Savepoint")) Respawnpoint = other.transform().position();
    if (other.compareTag("Jumper")) onJumper();
    // The finish counts only in the Playing state; in any other state, touching it neither stops
    // the rider nor reports a finish.
    if (name == "TheEnd" && MatchState::MyGameState == GameState::Playing) {
        Isstop = true;
        StopAtFinish();
        MatchState::finishRace();
        RiderEvents::tell(events.finished);
    }
}

// --- Collision rules ----------------------------------------------------------------------

namespace {

/// Walls that end the run by name, whatever their tag, even in booster flight.
bool isCrashWall(const std::string& name) {
    return name == "jump_obstacke" || name == "slideobstacke" || name == "Platformobs";
}

/// Obstacles that end the run by tag; booster flight passes through them.
bool isObstacle(const GameObject& other) {
    return other.compareTag("Obstacle2") || other.compareTag("Obstacle");
}

}  // namespace

void Player::onCollisionEnter(const Collision& collision) {
    GameObject& other = collision.gameObject();
    const std::string& name = other.name();
    const bool wall = isCrashWall(name);
    const bool obstacle = isObstacle(other);
    if (other.compareTag("Ground")) onGround(other);
    // Logged before the handlers below, so the position is the one at impact, before Crash runs.
    // The condition covers the contacts that lead to Crash: walls at any time, tagged obstacles
    // only outside flight.
    if (wall || (obstacle && !Isbooster)) logCrash(name);
    if (obstacle) onObstacle();
    if (wall) onCrashWall();
    if (other.compareTag("Changecharacter")) onLookChanger(other);
}

void Player::onGround(GameObject& ground) {
    // Counted before the flight check, because onCollisionExit counts down in flight as well;
    // skipping it here would leave the two out of step.
    ++groundContacts_;
    if (Isbooster) {
        // The booster route's ground holds the flight's height; its poles do not.
        if (ground.name() != "Pole_up" && ground.layer() == kBoosterGroundLayer && !Isjumper)
            Makefreezey();
        return;
    }
    Isjump = false;
    Isgrounded = true;
    if (PhysicsWorld* w = physics()) w->setGravity(kGravity);
    // ContinueAfterCrash takes its respawn depth from this point. Landings during a flight return
    // earlier and do not move it.
    PositionGrnd = transform().position();
    if (!Isintro) playRollingLoop();
    showShadow(!Isintro);
}

void Player::logCrash(const std::string& name) {
    const glm::vec3 p = transform().position();
    log().write("Player: crashed into " + name + " at z " + std::to_string(static_cast<int>(p.z)) +
                ", x " + std::to_string(p.x) + ", y " + std::to_string(p.y));
}

void Player::onObstacle() {
    if (!Isbooster) Crash();
    playSound(Crashsound, kCrashVolume);
    pauseRollingLoop();
}

void Player::onCrashWall() {
    Crash();
    playSound(Crashsound, kCrashVolume);
    pauseRollingLoop();
}

void Player::onLookChanger(GameObject& changer) {
    // The look is the number after "Character" in the name of the pick-up's texture; our
    // textures carry no names, so the look changer's material is named after its texture.
    const MeshRenderer* r = changer.getComponent<MeshRenderer>();
    const Material* m = r ? r->drawMaterial() : nullptr;
    const std::string texture = m ? m->name : std::string();
    // 9 is the length of "Character", so "Character3" gives 3. A shorter name, the bare word or
    // text that is not a number gives 0, which is logged and leaves the look alone.
    const int number = texture.size() > 9 ? std::atoi(texture.c_str() + 9) : 0;
    if (number >= 1) {
        Changecharacter(number);
    } else {
        log().write("Player: look changer texture \"" + texture + "\" carries no rider number");
    }
    showEffect("Character");
    invoke("Restorecharacter", 10.0f);
    playSound(Powerupsound, kPowerupVolume);
}

void Player::onCollisionExit(const Collision& collision) {
    if (!collision.gameObject().compareTag("Ground")) return;
    // On a seam between two pieces the count goes 1, 2, 1 and the rider stays grounded; only the
    // last exit brings it to 0. The clamp stops an unmatched exit from making it negative, which
    // would hide a later landing.
    groundContacts_ = std::max(groundContacts_ - 1, 0);
    if (groundContacts_ > 0) return;
    Isgrounded = false;
    showShadow(false);
    pauseRollingLoop();
}

}  // namespace lr
