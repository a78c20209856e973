#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/message_arg.h"
#include "platform/core/tracked.h"
#include "platform/core/transform.h"

namespace lr {

class Engine;

/// A scene object: a name, a tag, a layer (0-31), an active flag, a transform and the
/// components it owns. The engine owns every GameObject (see Engine::createObject); hold
/// Ref<GameObject> to keep a link that survives the object's destruction.
class GameObject : public Tracked {
public:
    /// Made by Engine::createObject only: active, tagged "Untagged", on layer 0.
    GameObject(Engine& engine, std::string name);
    /// Destroys its components with it; the engine has called their onDisable and onDestroy.
    ~GameObject() override;

    /// The engine that owns it, and its transform (lives exactly as long as the object).
    Engine& engine() const { return *engine_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    /// The name the engine's find() and contact rules look for; any text, empty included.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The tag findWithTag() and the game's rules look for ("Untagged" by default).
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    /// Whether the tag is exactly `tag`.
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    /// The physics and drawing layer, 0..31.
    int layer() const { return layer_; }
    /// Layers are 0..31; anything else is clamped with a log line.
    void setLayer(int layer);

    /// The object's own switch, whatever its ancestors say.
    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every ancestor active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Switches the object; components under it that start or stop running hear onEnable()
    /// or onDisable() at once. Safe from inside any callback.
    void setActive(bool active);

    /// Survives scene loads (the engine's "do not destroy on load").
    bool survivesLoads() const { return survivesLoads_; }
    /// Destruction was requested; the object goes at the end of the frame.
    bool isDestroyed() const { return destroyed_; }

    /// Adds a component the object will own. Its awake()/onEnable() run at once when the
    /// object is active and not inside a scene build or prefab factory; otherwise when that
    /// build ends or the object first becomes active.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        owned->frameCalls_ = Component::frameCallsOf<T>();
        owned->contactCalls_ = Component::contactCallsOf<T>();
        attach(std::move(owned));
        return ref;
    }

    /// The first component that is a T (enabled or not, not being destroyed); null when none.
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        }
        return nullptr;
    }
    /// Appends every component that is a T, in the order added.
    template <class T>
    void getComponents(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        }
    }
    /// This object or the nearest descendant (depth first) that has a T; active ones only
    /// unless includeInactive.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* c : transform_.children()) {
            if (T* t = c->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    /// This object or the nearest ancestor that has a T, active or not; null when none.
    template <class T>
    T* getComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent()) {
            if (T* c = t->gameObject().getComponent<T>()) return c;
        }
        return nullptr;
    }
    /// Every component, in the order added, ones awaiting destruction included.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Calls the named handler on every component that has one. No receiver at all is a
    /// contract error in the log.
    void sendMessage(std::string_view name, const MessageArg& arg = {});

private:
    friend class Engine;
    friend class Transform;

    void attach(std::unique_ptr<Component> component);
    void onParentChanged();
    void refreshActiveInHierarchy();

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool survivesLoads_ = false;
    bool destroyed_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace lr
