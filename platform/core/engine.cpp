/*
 * Drives the whole run: turns elapsed seconds into game time, steps the fixed, update, late and
 * interface passes, and builds and tears down scenes. A new component is entered in the walk
 * lists, woken, queued for its start, and from then on called by the passes its frameCalls_ bits
 * name. Callbacks can request changes in the middle of a walk, so removals are queued or leave
 * null slots, and the lists are closed up between walks by flushDestroys(). Scene loads wait in
 * requestedScene_ until applySceneLoad() at the frame's end, after that flush.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lr {

Engine::Engine(std::uint64_t seed) : random_(seed), routines_(time_) {
    readyToStart_.reserve(kStartRoom);
    starting_.reserve(kStartRoom);
}

// destroyNow() takes children along and marks them destroyed, so the loop over objects_ skips
// those already gone with their parent.
Engine::~Engine() {
    // Components may reach systems and other objects in onDestroy: tear objects down first,
    // then the systems in the reverse order they were added.
    routines_.clear();
    invokes_.clear();
    // Nothing walks the pass lists again; emptying them first spares each destroy a search.
    tearingDown_ = true;
    components_.clear();
    for (auto& list : frameLists_) list.clear();
    for (auto& o : objects_) {
        if (!o->destroyed_) destroyNow(*o);
    }
    objects_.clear();
    // Systems may look each other up as they go: no remembered answer may outlive one.
    while (!systems_.empty()) {
        foundSystems_.clear();
        systems_.pop_back();
    }
}

// --- Objects -------------------------------------------------------------------------------

GameObject& Engine::createObject(std::string name) {
    // Each object has its own heap allocation, so references to it stay valid while objects_
    // grows.
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    return *objects_.back();
}

Engine::BuildScope::BuildScope(Engine& engine) : engine_(engine) {
    ++engine_.buildDepth_;
}

Engine::BuildScope::~BuildScope() {
    // Only the outermost scope wakes components. The depth is already 0 here, so a component added
    // by an awake() is woken at once by componentAttached(). If an awake() calls instantiate(),
    // the inner scope's close walks and clears this same list, and this loop then ends on a size
    // of 0; awoken_ and enabledCalled_ prevent repeated calls.
    if (--engine_.buildDepth_ > 0) return;
    // Index walk: an awake() may create objects of its own.
    for (std::size_t i = 0; i < engine_.awaitingAwake_.size(); ++i) {
        Component* c = engine_.awaitingAwake_[i].get();
        // Components on inactive objects leave the list unwoken; objectActivationChanged() wakes
        // them when their object is switched on.
        if (c && c->gameObject().activeInHierarchy()) engine_.awakeComponent(*c);
    }
    engine_.awaitingAwake_.clear();
}

// frameCalls_ must be set before this runs, since it decides the lists joined: a value of 6 (2 +
// 4) enters passes 1 and 2, update and lateUpdate. The position in each list is remembered so that
// forgetComponent() needs no search.
void Engine::componentAttached(Component& component) {
    component.listSlot_ = static_cast<std::uint32_t>(components_.size());
    components_.push_back(&component);
    for (std::size_t pass = 0; pass < frameLists_.size(); ++pass) {
        if (!(component.frameCalls_ & (1u << pass))) continue;
        component.passSlots_[pass] = static_cast<std::uint32_t>(frameLists_[pass].size());
        frameLists_[pass].push_back(&component);
    }
    component.serial_ = nextComponentSerial_++;
    if (buildDepth_ > 0) {
        awaitingAwake_.emplace_back(component);
    } else if (component.gameObject().activeInHierarchy()) {
        awakeComponent(component);
    }
}

// Can be called repeatedly: awoken_ limits awake() to one run, and enabledCalled_ pairs each
// onEnable() with one onDisable(). Both flags are set before their callback, so a callback that
// leads back here does not run itself again.
void Engine::awakeComponent(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    // Tested after awake(), which may have switched the component or its object off.
    if (c.isActiveAndEnabled() && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        // A component disabled and enabled again before its start is queued twice; runStarts()
        // skips the second entry through started_.
        if (!c.started_) readyToStart_.emplace_back(c);
        c.onEnable();
    }
}

void Engine::componentActivationChanged(Component& c, bool nowActive) {
    if (buildDepth_ > 0 && !c.awoken_) return;  // the build's end handles it
    if (nowActive) {
        awakeComponent(c);
    } else if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.onDisable();
    }
}

// Walks by index because callbacks may add components to this object. Routines stop even on
// components whose own switch is off, while the enable and disable calls go only to those switched
// on, as the others were not running anyway.
void Engine::objectActivationChanged(GameObject& object) {
    const bool active = object.activeInHierarchy();
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.destroyed_) continue;
        if (!active) routines_.stopAll(c);
        if (c.enabled_) componentActivationChanged(c, active);
    }
}

void Engine::destroy(GameObject& object, float delay) {
    // The due time is in game time, so a pause or a time scale of 0 holds it back. Asked at 10.0
    // with a delay of 2, the object goes at the first flush where the clock reads 12.0 or more;
    // with no delay, at the next flush.
    pendingDestroys_.push_back({Ref<GameObject>(object), time_.time + delay});
}

void Engine::destroy(Component& component) {
    pendingComponentDestroys_.emplace_back(component);
}

void Engine::dontDestroyOnLoad(GameObject& object) {
    // Only roots survive on their own; a child goes with its parent.
    if (object.transform().parent()) object.transform().setParent(nullptr, true);
    object.survivesLoads_ = true;
}

// For "A/B/C" the head is "A" and its transform looks up "B/C". If the first active "A" has no
// active match below it, the search moves on to the next object named "A".
GameObject* Engine::find(std::string_view name) const {
    const std::size_t slash = name.find('/');
    const std::string_view head = name.substr(0, slash);
    for (const auto& o : objects_) {
        if (o->destroyed_ || !o->activeInHierarchy() || o->name() != head) continue;
        if (slash == std::string_view::npos) return o.get();
        if (Transform* t = o->transform().find(name.substr(slash + 1))) {
            if (t->gameObject().activeInHierarchy()) return &t->gameObject();
        }
    }
    return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->activeInHierarchy() && o->tag() == tag) return o.get();
    }
    return nullptr;
}

void Engine::findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
    }
}

// Must run between walks, never inside one, because the compaction at its end moves list slots.
// Destroyed objects stay allocated until the loop is over, so pointers used by the handlers still
// point at something.
void Engine::flushDestroys() {
    // Handlers run here (onDisable, onDestroy) may ask for more destroys; loop until none.
    for (int guard = 0; guard < 64; ++guard) {
        bool any = false;
        for (std::size_t i = 0; i < pendingComponentDestroys_.size(); ++i) {
            if (Component* c = pendingComponentDestroys_[i].get(); c && !c->destroyed_) {
                destroyComponentNow(*c);
                any = true;
            }
        }
        pendingComponentDestroys_.clear();
        for (std::size_t i = 0; i < pendingDestroys_.size(); ++i) {
            GameObject* o = pendingDestroys_[i].object.get();
            if (!o || o->destroyed_ || pendingDestroys_[i].dueTime > time_.time) continue;
            destroyNow(*o);
            any = true;
        }
        // Entries whose time has not come stay queued.
        std::erase_if(pendingDestroys_,
                      [&](const PendingDestroy& p) { return !p.object || p.object->destroyed_; });
        if (!any) break;
    }
    if (!componentsDirty_) return;
    std::erase_if(objects_, [](const auto& o) { return o->destroyed_; });
    compactComponents();
}

void Engine::destroyComponentNow(Component& c) {
    // Set before the callbacks so that a further destroy request for this component is skipped.
    c.destroyed_ = true;
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.onDisable();
    }
    // A component that never woke gets no onDestroy().
    if (c.awoken_) c.onDestroy();
    invokes_.cancelAll(c);
    routines_.stopAll(c);
    auto& list = c.gameObject().components_;
    // Looked up after the callbacks, which may have added components and moved the list's storage.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    // Has to come before the erase, which frees the component.
    forgetComponent(c);
    componentsDirty_ = true;
    if (it != list.end()) list.erase(it);
}

// The child list is copied because each child detaches itself from this object as it goes.
// Afterwards the object remains in objects_, marked destroyed and without components, until
// flushDestroys() frees it.
void Engine::destroyNow(GameObject& object) {
    // Children first, so a parent's onDestroy still finds its own components intact.
    std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) {
        if (!child->gameObject().destroyed_) destroyNow(child->gameObject());
    }
    object.destroyed_ = true;
    for (auto& c : object.components_) {
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->onDisable();
        }
        if (c->awoken_) c->onDestroy();
        invokes_.cancelAll(*c);
        routines_.stopAll(*c);
    }
    // Systems are told while the components still exist, so what they hold on them can be let go
    // first.
    for (auto& s : systems_) s->objectDestroyed(object);
    for (auto& c : object.components_) forgetComponent(*c);
    object.components_.clear();
    object.transform().setParent(nullptr, false);
    componentsDirty_ = true;
}

namespace {

// Nulls the slot instead of erasing it, so a walk in progress keeps its indexes. The identity
// check keeps an outdated slot number from wiping out another component.
void forgetSlot(std::vector<Component*>& list, std::uint32_t slot, const Component& c) {
    if (slot < list.size() && list[slot] == &c) list[slot] = nullptr;
}

}  // namespace

void Engine::forgetComponent(Component& c) {
    if (tearingDown_) return;
    forgetSlot(components_, c.listSlot_, c);
    for (std::size_t pass = 0; pass < frameLists_.size(); ++pass) {
        if (c.frameCalls_ & (1u << pass)) forgetSlot(frameLists_[pass], c.passSlots_[pass], c);
    }
}

// Closes the gaps in order and rewrites the slots: from [A, null, B], B moves from slot 2 to slot
// 1. Skipping the rewrite would make forgetSlot() miss B later and leave a dangling pointer.
void Engine::compactComponents() {
    std::erase(components_, nullptr);
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->listSlot_ = static_cast<std::uint32_t>(i);
    for (std::size_t pass = 0; pass < frameLists_.size(); ++pass) {
        auto& list = frameLists_[pass];
        std::erase(list, nullptr);
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i]->passSlots_[pass] = static_cast<std::uint32_t>(i);
    }
    componentsDirty_ = false;
}

// --- Resources -------------------------------------------------------------------------------

GameObject* Engine::instantiate(std::string_view path, const glm::vec3& position,
                                const glm::quat& rotation) {
    const PrefabRegistry::Factory* factory = prefabs_.find(path);
    if (!factory) {
        log_.contractError("instantiate(\"" + std::string(path) +
                           "\"): no prefab registered under that path; register it in "
                           "content/prefabs");
        return nullptr;
    }
    // Open until the return, so awake() already sees the root at its final position. Inside a
    // scene build the components wait for the outer scope instead.
    BuildScope scope(*this);
    GameObject& root = (*factory)(*this);
    root.transform().setPositionAndRotation(position, rotation);
    return &root;
}

// --- Scenes ----------------------------------------------------------------------------------

void Engine::loadScene(std::string_view name) {
    if (!scenes_.byName(name)) {
        log_.write("loadScene(\"" + std::string(name) + "\"): no scene of that name is registered");
        return;
    }
    requestedScene_ = std::string(name);
}

void Engine::loadScene(int buildIndex) {
    const SceneDef* def = scenes_.byIndex(buildIndex);
    if (!def) {
        log_.write("loadScene(" + std::to_string(buildIndex) +
                   "): no scene at that build position");
        return;
    }
    requestedScene_ = def->name;
}

// An unknown scene adds no request, but one already waiting is still applied.
void Engine::loadSceneNow(std::string_view name) {
    loadScene(name);
    applyAtOnceOutsideAFrame("loadSceneNow");
}

void Engine::loadSceneNow(int buildIndex) {
    loadScene(buildIndex);
    applyAtOnceOutsideAFrame("loadSceneNow");
}

void Engine::applyAtOnceOutsideAFrame(const char* call) {
    if (inFrame_) {
        log_.contractError(std::string(call) +
                           ": called inside a frame; the scene loads at the frame's end, as "
                           "loadScene() does (call it before the first frame)");
        return;
    }
    applySceneLoad();
}

// A negative frame count is taken as 0, which is ready at once. The returned reference lasts only
// until another scene's record is added.
Engine::Preparation& Engine::preparation(const SceneDef& def) {
    for (Preparation& p : preparations_) {
        if (p.scene == def.name) return p;
    }
    preparations_.push_back({def.name, 0, std::max(def.preparationFrames, 0), time_.frameCount});
    return preparations_.back();
}

float Engine::loadingProgress(std::string_view name) {
    const SceneDef* def = scenes_.byName(name);
    if (!def) return 0;
    const Preparation& p = preparation(*def);
    // Also covers a scene needing 0 frames, which would otherwise divide by zero.
    if (p.framesDone >= p.framesNeeded) return 1.0f;
    return static_cast<float>(p.framesDone) / static_cast<float>(p.framesNeeded);
}

const Engine::AsyncLoad& Engine::loadSceneAsync(std::string_view name) {
    // There is a single handle: a new call overwrites the one returned earlier.
    asyncLoad_ = {std::string(name), 0, false};
    if (!scenes_.byName(name)) {
        log_.write("loadSceneAsync(\"" + std::string(name) +
                   "\"): no scene of that name is registered");
        return asyncLoad_;
    }
    asyncActive_ = true;
    // Called for its side effect of creating the preparation record.
    loadingProgress(name);
    return asyncLoad_;
}

// A scene needing 2 frames, asked for in frame 10, steps in frames 11 and 12. The handle reads
// 0.45, then 0.9, and reaches 1 once the scene is built at the end of frame 12.
void Engine::advancePreparations() {
    for (Preparation& p : preparations_) {
        // One step a frame, and not in the frame that asked: preparation is background work.
        if (p.framesDone < p.framesNeeded && p.lastFrame < time_.frameCount) {
            ++p.framesDone;
            p.lastFrame = time_.frameCount;
        }
    }
    if (!asyncActive_) return;
    const float ready = loadingProgress(asyncLoad_.scene);
    // The handle holds back the last tenth until the scene is actually running.
    asyncLoad_.progress = 0.9f * ready;
    // A load requested before this frame goes first; asyncActive_ stays set, so this one asks
    // again next frame.
    if (ready >= 1.0f && !requestedScene_) requestedScene_ = asyncLoad_.scene;
}

void Engine::applySceneLoad() {
    if (!requestedScene_) return;
    const std::string name = std::move(*requestedScene_);
    // Cleared before building, so a loadScene() made by the new scene's awake() is kept for the
    // next frame's end.
    requestedScene_.reset();
    const SceneDef* def = scenes_.byName(name);
    if (!def) return;
    for (auto& o : objects_) {
        // Only roots are tested: children go with their root, or survive with it.
        if (!o->destroyed_ && !o->survivesLoads_ && !o->transform().parent()) destroyNow(*o);
    }
    pendingDestroys_.clear();
    flushDestroys();
    buildScene(*def);
    if (asyncActive_ && asyncLoad_.scene == name) {
        asyncLoad_.progress = 1.0f;
        asyncLoad_.done = true;
        asyncActive_ = false;
    }
}

void Engine::buildScene(const SceneDef& def) {
    activeScene_ = def.name;
    activeSceneIndex_ = def.buildIndex;
    visitedScenes_.push_back(def.name);
    log_.write("scene: " + def.name);
    {
        // Closes before sceneLoaded(), so systems hear of the scene after its active components
        // have woken; their start() waits for the next start pass.
        BuildScope scope(*this);
        if (def.build) def.build(*this);
    }
    for (auto& s : systems_) s->sceneLoaded();
}

// --- Time and frames -------------------------------------------------------------------------

void Engine::setTimeScale(float scale) {
    // Written as a negated comparison so that NaN fails it too; isfinite() catches infinity.
    if (!(scale >= 0) || !std::isfinite(scale)) {
        log_.write("setTimeScale: " + std::to_string(scale) + " is not a time scale; kept " +
                   std::to_string(time_.timeScale));
        return;
    }
    time_.timeScale = scale;
}

void Engine::setPaused(bool paused) {
    if (time_.paused == paused) return;
    time_.paused = paused;
    // Two walks, so all listeners have heard of the pause before the first hears of the focus
    // change.
    forEachLiveComponent([&](Component& c) { c.onApplicationPause(paused); });
    forEachLiveComponent([&](Component& c) { c.onApplicationFocus(!paused); });
}

template <class Fn>
void Engine::forEachLiveComponent(const std::vector<Component*>& list, Fn&& fn) {
    // Index walk, as below; the list may grow while it is walked.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read afresh from the list each time, since a callback that adds components may move its
        // storage. Null slots are components destroyed since the last compaction.
        Component* c = list[i];
        if (c && c->started_ && c->isActiveAndEnabled()) fn(*c);
    }
}

template <class Fn>
void Engine::forEachLiveComponent(Fn&& fn) {
    // Index walk: callbacks may add components (appended, first called next time round).
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) fn(*c);
    }
}

void Engine::runStarts() {
    // Components enabled while others start join the same pass, so none misses a frame.
    while (!readyToStart_.empty()) {
        // New arrivals go to readyToStart_ while starting_ is walked, and swapping keeps the
        // reserved room of both.
        starting_.swap(readyToStart_);
        // In creation order, whatever order they woke in.
        const auto order = [](const Ref<Component>& r) {
            // References whose component is gone sort last.
            return r ? r->serial_ : std::numeric_limits<std::uint64_t>::max();
        };
        const auto earlier = [&](const Ref<Component>& a, const Ref<Component>& b) {
            return order(a) < order(b);
        };
        // Nearly always they woke in that order (a scene's thousands at its first frame).
        if (!std::is_sorted(starting_.begin(), starting_.end(), earlier))
            std::sort(starting_.begin(), starting_.end(), earlier);
        for (const Ref<Component>& r : starting_) {
            Component* c = r.get();
            // A component switched off since it was queued is dropped here; enabling it again
            // queues it anew.
            if (!c || c->started_ || !c->awoken_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->start();
        }
        starting_.clear();
    }
}

// With steps of 0.02 s, a clock at 0.05 gives a target of 2; at 0.07 the target is 3 and one more
// step runs. The small addition keeps a quotient just under a whole number from losing its step.
void Engine::runFixedSteps() {
    // Steps are counted, not accumulated, so float error never adds or drops one.
    const auto target =
        static_cast<std::int64_t>(std::floor(time_.time / GameTime::kFixedDeltaTime + 1e-7));
    const float frameDelta = time_.deltaTime;
    while (fixedStepsDone_ < target) {
        ++fixedStepsDone_;
        time_.fixedTime = static_cast<double>(fixedStepsDone_) * GameTime::kFixedDeltaTime;
        time_.inFixedStep = true;
        // Code reading deltaTime during a step gets the step length; the frame's own value returns
        // before destroys and starts run.
        time_.deltaTime = GameTime::kFixedDeltaTime;
        forEachLiveComponent(frameLists_[0], [](Component& c) { c.fixedUpdate(); });
        for (auto& s : systems_) s->fixedStep(GameTime::kFixedDeltaTime);
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
        flushDestroys();
        runStarts();
    }
}

void Engine::frame(double unscaledSeconds) {
    inFrame_ = true;
    ++time_.frameCount;
    const float realDelta = static_cast<float>(std::max(unscaledSeconds, 0.0));
    time_.unscaledDeltaTime = realDelta;
    time_.unscaledTime += realDelta;
    // The cap keeps a long stall from causing a burst of fixed steps; the unscaled clock still
    // counts the full time.
    const float running = time_.paused ? 0.0f : std::min(realDelta, GameTime::kMaximumDeltaTime);
    time_.deltaTime = running * time_.timeScale;
    time_.time += time_.deltaTime;
    // Moves a fifth of the way to the new value: from 0.016 with a frame of 0.026 it becomes
    // 0.018. The first frame has nothing to blend with.
    time_.smoothDeltaTime =
        time_.frameCount == 1
            ? time_.deltaTime
            : time_.smoothDeltaTime + (time_.deltaTime - time_.smoothDeltaTime) * 0.2f;

    for (auto& s : systems_) s->beginFrame();
    advancePreparations();
    runStarts();
    runFixedSteps();
    forEachLiveComponent(frameLists_[1], [](Component& c) { c.update(); });
    invokes_.runDue(time_.time);
    routines_.resumeAfterUpdate();
    for (auto& s : systems_) s->afterUpdate();
    forEachLiveComponent(frameLists_[2], [](Component& c) { c.lateUpdate(); });
    for (auto& s : systems_) s->render();
    for (auto& s : systems_) s->interfacePass();
    routines_.resumeEndOfFrame();
    for (auto& s : systems_) s->endFrame();
    for (auto& s : systems_) s->present();
    flushDestroys();
    applySceneLoad();
    inFrame_ = false;
}

void Engine::runGuiPass() {
    forEachLiveComponent(frameLists_[3], [](Component& c) { c.onGui(); });
}

void Engine::runFor(double unscaledSeconds, double frameSeconds) {
    // Rounds to the nearest frame: at 1/60 s, 0.1 s gives 6 frames and 0.02 s gives 1.
    const auto frames = static_cast<long>(std::llround(unscaledSeconds / frameSeconds));
    for (long i = 0; i < frames; ++i) frame(frameSeconds);
}

}  // namespace lr
