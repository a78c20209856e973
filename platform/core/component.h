#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/handler_table.h"
#include "platform/core/message_arg.h"
#include "platform/core/routine.h"
#include "platform/core/tracked.h"

namespace lr {

class Engine;
class GameObject;
class Transform;
class Log;
class Random;
struct GameTime;
// Defined by platform/physics; the engine core only passes them through.
class Collider;
class Collision;

/// A behaviour attached to a GameObject. The object owns it; the engine calls the life-cycle
/// functions below in this order:
///
/// - awake(): once, when the object is first active (after the scene builder or prefab
///   factory that made it has finished, so configured fields are already set), then
///   onEnable() every time it becomes enabled and active;
/// - start(): once, before its first fixedUpdate/update, at the next start point (the start of
///   a frame, or right after the fixed steps for something created during them);
/// - fixedUpdate(): every 0.02 s of game time, 0..n times per frame, followed by the physics
///   step and the contact calls;
/// - update(), then delayed calls and routines, then lateUpdate();
/// - drawing, then onGui() once per interface pass;
/// - end-of-frame routines; destroys and scene loads requested during the frame happen last.
///
/// Destroying, adding components and loading scenes from inside any of these is allowed:
/// the engine queues the change until the walk is over.
class Component : public Tracked {
public:
    /// Made only by GameObject::addComponent, which owns it from then on.
    Component() = default;
    ~Component() override;

    /// The object it is attached to, its transform, and the engine that runs it with the
    /// engine's clock, log and random generator. Valid from the moment addComponent returns
    /// until the component is destroyed; never null.
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Engine& engine() const;
    const GameTime& time() const;
    Log& log() const;
    Random& random() const;

    /// The component's own switch; it runs only while it is on and its object is active in
    /// the hierarchy (isActiveAndEnabled).
    bool enabled() const { return enabled_; }
    /// Switches the component; onEnable()/onDisable() run when that changes whether it runs.
    /// Safe from inside any callback, its own included.
    void setEnabled(bool enabled);
    /// On, on an object active in the hierarchy, and neither destroyed nor being destroyed.
    bool isActiveAndEnabled() const;

    /// Life cycle (see the class comment for the order). Each runs on the engine's thread and
    /// may create, destroy, enable or disable anything, this component included.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onGui() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}

    /// Contacts, delivered after each physics step (see platform/physics). `other` and the
    /// collision are valid for the call only.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionStay(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}

    /// The pointer over this object's collider, resolved by a ray from the camera, once per
    /// frame at most.
    virtual void onMouseDown() {}
    virtual void onMouseUp() {}
    virtual void onMouseDrag() {}
    virtual void onMouseEnter() {}
    virtual void onMouseExit() {}

    /// The class's named handlers, or null when it has none. See HandlerTable.
    virtual const HandlerTableBase* handlers() const { return nullptr; }
    /// Type name for log lines ("Player"); defaults to the compiler's name of the class.
    virtual std::string typeName() const;

    /// Runs the named handler now with `arg` and returns true; a name not in handlers() is a
    /// contract error in the log and returns false.
    bool call(std::string_view name, const MessageArg& arg = {});
    /// Whether handlers() has `name`.
    bool hasHandler(std::string_view name) const;

    /// Calls the named handler after `delay` game seconds (scaled time: a frozen game holds
    /// it). Scheduling again adds another call; it does not replace one already waiting. A
    /// name not in handlers() is a contract error in the log and schedules nothing.
    void invoke(std::string_view name, float delay);
    /// As invoke(), then again every `rate` game seconds until cancelled; a rate of 0 calls
    /// once.
    void invokeRepeating(std::string_view name, float delay, float rate);
    /// Drops every waiting call of `name` (or, without a name, every waiting call of this
    /// component); a call already running finishes.
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    /// Whether a call of `name` (or any call) of this component is waiting.
    bool isInvoking(std::string_view name) const;
    bool isInvoking() const;

    /// Starts a routine under a name. It runs at once up to its first wait; it ends when it
    /// returns, when stopped by name, or when this component goes away.
    void startRoutine(std::string_view name, Routine routine);
    /// Ends the routines of this component named `name` (or all of them) at their current
    /// wait; their code after it never runs. Unknown names do nothing.
    void stopRoutine(std::string_view name);
    void stopAllRoutines();
    /// Whether a routine of this component named `name` is still waiting.
    bool isRoutineRunning(std::string_view name) const;

    /// The per-frame calls a component class overrides, as bits: the engine walks only the
    /// components that have something to do in each pass.
    enum FrameCall : std::uint8_t {
        kFixedUpdateCall = 1,
        kUpdateCall = 2,
        kLateUpdateCall = 4,
        kGuiCall = 8,
        kEveryFrameCall = 15
    };
    /// The FrameCall bits of the passes class T overrides; the engine reads it when T is added.
    template <class T>
    static constexpr std::uint8_t frameCallsOf() {
        using Base = void (Component::*)();
        std::uint8_t calls = 0;
        if (!std::is_same_v<decltype(&T::fixedUpdate), Base>) calls |= kFixedUpdateCall;
        if (!std::is_same_v<decltype(&T::update), Base>) calls |= kUpdateCall;
        if (!std::is_same_v<decltype(&T::lateUpdate), Base>) calls |= kLateUpdateCall;
        if (!std::is_same_v<decltype(&T::onGui), Base>) calls |= kGuiCall;
        return calls;
    }

    /// The contact calls a component class overrides, as bits (trigger Enter, Stay, Exit,
    /// then collision Enter, Stay, Exit): contacts that go on for many steps are told only to
    /// the components that listen for them.
    enum ContactCall : std::uint8_t {
        kTriggerEnterCall = 1,
        kTriggerStayCall = 2,
        kTriggerExitCall = 4,
        kCollisionEnterCall = 8,
        kCollisionStayCall = 16,
        kCollisionExitCall = 32,
        kEveryContactCall = 63
    };
    /// The ContactCall bits of the calls class T overrides; read when T is added.
    template <class T>
    static constexpr std::uint8_t contactCallsOf() {
        using OnTrigger = void (Component::*)(Collider&);
        using OnCollision = void (Component::*)(const Collision&);
        std::uint8_t calls = 0;
        if (!std::is_same_v<decltype(&T::onTriggerEnter), OnTrigger>) calls |= kTriggerEnterCall;
        if (!std::is_same_v<decltype(&T::onTriggerStay), OnTrigger>) calls |= kTriggerStayCall;
        if (!std::is_same_v<decltype(&T::onTriggerExit), OnTrigger>) calls |= kTriggerExitCall;
        if (!std::is_same_v<decltype(&T::onCollisionEnter), OnCollision>)
            calls |= kCollisionEnterCall;
        if (!std::is_same_v<decltype(&T::onCollisionStay), OnCollision>)
            calls |= kCollisionStayCall;
        if (!std::is_same_v<decltype(&T::onCollisionExit), OnCollision>)
            calls |= kCollisionExitCall;
        return calls;
    }
    /// Whether this component's class overrides the calls in `calls`.
    bool hearsContact(std::uint8_t calls) const { return (contactCalls_ & calls) != 0; }

private:
    friend class GameObject;
    friend class Engine;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    std::uint8_t frameCalls_ = kEveryFrameCall;
    std::uint8_t contactCalls_ = kEveryContactCall;
    bool enabledCalled_ = false;  ///< onEnable ran and onDisable has not yet
    bool destroyed_ = false;      ///< destroy requested; gone at the next flush
    std::uint64_t serial_ = 0;    ///< creation order: starts run in it
    // Where the engine lists this component (its whole list, then each per-frame pass list),
    // so forgetting one is a single store instead of a search through thousands.
    std::uint32_t listSlot_ = 0;
    std::array<std::uint32_t, 4> passSlots_{};
};

}  // namespace lr
