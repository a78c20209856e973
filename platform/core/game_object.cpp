/*
 * Keeps an object's cached active flag, its components and its named messages in step with the
 * engine. A change of its own switch or of its parent goes through refreshActiveInHierarchy(),
 * which tells the engine and then walks down to the children. Components enter through attach(),
 * which links them to the object before the engine hears of them.
 */
#include "platform/core/game_object.h"

#include <string>

#include "platform/core/engine.h"

namespace lr {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        engine_->log().write("setLayer(" + std::to_string(layer) + ") on \"" + name_ +
                             "\": layers are 0..31; clamped");
        layer = layer < 0 ? 0 : 31;
    }
    if (layer_ == layer) return;
    layer_ = layer;
    transform_.notifyWatchers();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActiveInHierarchy();
}

void GameObject::onParentChanged() {
    refreshActiveInHierarchy();
}

void GameObject::refreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    const bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    // An unchanged result ends the walk: a child's flag depends on this one and its own switch, so
    // those below still hold.
    if (now == activeInHierarchy_) return;
    // Stored before the children refresh, since each reads this flag from its parent.
    activeInHierarchy_ = now;
    engine_->objectActivationChanged(*this);
    for (Transform* c : transform_.children()) c->gameObject().refreshActiveInHierarchy();
}

void GameObject::attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    ref.handlers();  // builds its type's table as the first one joins, not at a call mid-run
    engine_->componentAttached(ref);
}

void GameObject::sendMessage(std::string_view name, const MessageArg& arg) {
    bool received = false;
    // Index walk: a handler may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // A handler that adds a component may move the unique_ptrs in the vector, but not the
        // component this points to.
        Component* c = components_[i].get();
        if (c->destroyed_ || !c->hasHandler(name)) continue;
        received = true;
        c->handlers()->call(*c, name, arg);
    }
    if (!received) {
        engine_->log().contractError("sendMessage(\"" + std::string(name) + "\") to \"" + name_ +
                                     "\": no component there has a handler of that name");
    }
}

}  // namespace lr
