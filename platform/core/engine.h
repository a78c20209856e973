#pragma once

#include <array>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/game_object.h"
#include "platform/core/game_time.h"
#include "platform/core/invoke_scheduler.h"
#include "platform/core/log.h"
#include "platform/core/prefab_registry.h"
#include "platform/core/random.h"
#include "platform/core/routine_runner.h"
#include "platform/core/scene_registry.h"

namespace lr {

/// The engine: it owns every object of the running scene (and the ones that survive loads),
/// the clocks, the systems, the log and the random generator, and runs frames in the order
/// Component describes. Everything runs on the thread that calls frame().
class Engine {
public:
    /// An engine with no scene, no systems and its random generator seeded with `seed`.
    explicit Engine(std::uint64_t seed = 1);
    /// Destroys every object (onDisable and onDestroy run), then the systems in reverse order.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- Objects -------------------------------------------------------------------------

    /// Makes an empty active object at the origin. The engine owns it.
    GameObject& createObject(std::string name);
    /// Destroys the object and its children at the end of the frame, or after `delay` game
    /// seconds. Safe to call from inside any callback.
    void destroy(GameObject& object, float delay = 0);
    /// Destroys one component at the end of the frame; its object stays.
    void destroy(Component& component);
    /// Marks an object to survive scene loads; a child is first made a root, keeping its
    /// world placement.
    void dontDestroyOnLoad(GameObject& object);

    /// The first active object with that name ("A/B" walks children); null when none.
    GameObject* find(std::string_view name) const;
    /// The first active object tagged `tag`, in creation order; null when none.
    GameObject* findWithTag(std::string_view tag) const;
    /// Appends every active object tagged `tag` to `out`, in creation order.
    void findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    /// The first enabled component of type T on an active object; null when none.
    template <class T>
    T* findObjectOfType() const {
        for (const auto& o : objects_) {
            if (o->destroyed_ || !o->activeInHierarchy()) continue;
            if (T* t = o->getComponent<T>(); t && t->enabled()) return t;
        }
        return nullptr;
    }
    /// Every component of type T on active objects; with includeInactive, on switched-off
    /// objects too.
    template <class T>
    void findObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& o : objects_) {
            if (!o->destroyed_ && (includeInactive || o->activeInHierarchy()))
                o->getComponents<T>(out);
        }
    }
    /// Every object the engine owns, inactive and awaiting destruction included, in creation
    /// order. Valid until the next frame destroys or creates objects.
    std::size_t objectCount() const { return objects_.size(); }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    /// While a build scope is open, new components wait with awake()/onEnable() until it
    /// closes, so builders can set their fields first. Scene builds and prefab factories
    /// run inside one.
    class BuildScope {
    public:
        /// Opens a scope; scopes nest, and the last one to close wakes what waited.
        explicit BuildScope(Engine& engine);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& engine_;
    };

    // --- Resources ------------------------------------------------------------------------

    /// The prefabs instantiate() builds from; register them before the first instantiate.
    PrefabRegistry& prefabs() { return prefabs_; }
    /// Builds the prefab registered under `path` and places its root. An unknown path is a
    /// contract error and gives null.
    GameObject* instantiate(std::string_view path, const glm::vec3& position = glm::vec3(0.0f),
                            const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    // --- Scenes ---------------------------------------------------------------------------

    /// The scenes loadScene() builds from, by name and build position.
    SceneRegistry& scenes() { return scenes_; }
    /// Replaces the running scene at the end of this frame. An unknown scene is logged and
    /// ignored. The last request of a frame wins.
    void loadScene(std::string_view name);
    /// As above, by build position (0 is the first scene registered).
    void loadScene(int buildIndex);
    /// Builds the scene at once instead of at the end of a frame: for start-up, so the very
    /// first frame drawn shows it and not an empty world. Called inside a frame it is a
    /// contract error in the log and does what loadScene() does.
    void loadSceneNow(std::string_view name);
    void loadSceneNow(int buildIndex);
    /// How far the named scene's content is prepared, 0..1; asking starts the preparation,
    /// which runs in the background one step a frame. Exactly 1 means it can be loaded now.
    /// An unknown scene reads 0.
    float loadingProgress(std::string_view name);
    /// Prepares the scene in the background and loads it once ready. The returned handle's
    /// progress reads 1 only once the new scene is built and running.
    struct AsyncLoad {
        std::string scene;
        float progress = 0;
        bool done = false;
    };
    const AsyncLoad& loadSceneAsync(std::string_view name);
    /// The running scene's name and build position; empty and -1 before the first load.
    const std::string& activeScene() const { return activeScene_; }
    int activeSceneIndex() const { return activeSceneIndex_; }
    /// Every scene built so far, in order (the --summary line).
    const std::vector<std::string>& visitedScenes() const { return visitedScenes_; }

    // --- Time -----------------------------------------------------------------------------

    /// The clocks of the frame running (or last run).
    const GameTime& time() const { return time_; }
    /// How fast game time runs against real time: 0 freezes it, 1 is normal. A negative or
    /// non-finite scale is a log line and keeps the old one.
    void setTimeScale(float scale);
    float timeScale() const { return time_.timeScale; }
    /// Window focus: while paused, game time stands still and components hear
    /// onApplicationPause(true).
    void setPaused(bool paused);

    /// Runs one frame that lasted `unscaledSeconds` of real (or virtual) time, in the order
    /// Component describes. Not re-entrant: never call it from a component.
    void frame(double unscaledSeconds);
    /// Test helper: frames of `frameSeconds` (1/60 s) until `unscaledSeconds` have passed,
    /// rounded to whole frames.
    void runFor(double unscaledSeconds, double frameSeconds = 1.0 / 60.0);
    static constexpr double kVirtualFrame = 1.0 / 60.0;

    /// Called by the interface system once per pass: every active component's onGui().
    void runGuiPass();

    // --- Systems, log, random, named calls -----------------------------------------------

    /// Adds a backend; systems are driven in the order added and destroyed in reverse.
    template <class T>
    T& addSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systems_.push_back(std::move(system));
        foundSystems_.clear();
        return ref;
    }
    /// The first system added that is a T; null when none. Found once per kind, then
    /// remembered until the next addSystem.
    template <class T>
    T* system() const {
        // Components ask for systems every frame; each kind is looked for only once.
        const std::type_info& kind = typeid(T);
        if (tearingDown_) return scanSystems<T>();
        for (const FoundSystem& f : foundSystems_) {
            if (f.kind == &kind) return static_cast<T*>(f.system);
        }
        T* found = scanSystems<T>();
        foundSystems_.push_back({&kind, found});
        return found;
    }

    /// The engine's log, its one seeded random generator, and the queues behind
    /// Component::invoke and Component::startRoutine. Owned by the engine, valid while it is.
    Log& log() { return log_; }
    Random& random() { return random_; }
    InvokeScheduler& invokes() { return invokes_; }
    RoutineRunner& routines() { return routines_; }

    /// Called by Component when it is attached, enabled or disabled, and by GameObject when it
    /// is switched on or off; nothing else should call them.
    void componentAttached(Component& component);
    void componentActivationChanged(Component& component, bool nowActive);
    void objectActivationChanged(GameObject& object);

private:
    template <class T>
    T* scanSystems() const {
        for (const auto& s : systems_) {
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        }
        return nullptr;
    }

    struct PendingDestroy {
        Ref<GameObject> object;
        double dueTime;
    };
    struct Preparation {
        std::string scene;
        int framesDone = 0;
        int framesNeeded = 0;
        std::uint64_t lastFrame = 0;
    };

    void runStarts();
    void runFixedSteps();
    template <class Fn>
    void forEachLiveComponent(Fn&& fn);
    template <class Fn>
    void forEachLiveComponent(const std::vector<Component*>& list, Fn&& fn);
    void flushDestroys();
    void destroyNow(GameObject& object);
    void destroyComponentNow(Component& component);
    void compactComponents();
    /// Takes a destroyed component out of every walk list.
    void forgetComponent(Component& c);
    void advancePreparations();
    void applySceneLoad();
    /// The start-up load: at once outside a frame, at the frame's end inside one.
    void applyAtOnceOutsideAFrame(const char* call);
    void buildScene(const SceneDef& def);
    Preparation& preparation(const SceneDef& def);
    void awakeComponent(Component& component);

    Log log_;
    Random random_;
    GameTime time_;
    std::int64_t fixedStepsDone_ = 0;
    InvokeScheduler invokes_;
    RoutineRunner routines_;
    SceneRegistry scenes_;
    PrefabRegistry prefabs_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    struct FoundSystem {
        const std::type_info* kind;
        void* system;  ///< the T* system<T>() answers, or null
    };
    mutable std::vector<FoundSystem> foundSystems_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  ///< creation order; null where destroyed
    /// The components of each per-frame pass, by FrameCall bit (1, 2, 4, 8), in creation order.
    std::array<std::vector<Component*>, 4> frameLists_;
    /// Room for the components one object tree brings to their first start at once (a track
    /// piece woken for the first time brings a few hundred), so a late first wake allocates
    /// nothing.
    static constexpr std::size_t kStartRoom = 1024;
    /// Enabled since the last start pass and not started yet; a component waiting on an
    /// inactive object joins only once it wakes, so sleeping objects cost nothing here.
    std::vector<Ref<Component>> readyToStart_;
    std::vector<Ref<Component>> starting_;  ///< the pass in progress
    std::uint64_t nextComponentSerial_ = 0;
    std::vector<Ref<Component>> awaitingAwake_;  ///< made inside a build scope
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<Ref<Component>> pendingComponentDestroys_;
    int buildDepth_ = 0;
    bool componentsDirty_ = false;
    bool tearingDown_ = false;  ///< the destructor runs: the walk lists are already empty

    std::vector<Preparation> preparations_;
    std::optional<std::string> requestedScene_;
    bool inFrame_ = false;
    AsyncLoad asyncLoad_;
    bool asyncActive_ = false;
    std::string activeScene_;
    int activeSceneIndex_ = -1;
    std::vector<std::string> visitedScenes_;
};

}  // namespace lr
