/*
 * Hops an object by repeated pushes from one remembered local position. start saves that position
 * before its first push, since Hopagain returns there each time; a delay of 0 or less gets a
 * single push and no repeat.
 */
#include "runner/jumpingobject.h"

#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"

namespace lr {

const HandlerTableBase* jumpingObject::handlers() const {
    static const HandlerTable<jumpingObject> table({{"Hopagain", &jumpingObject::Hopagain}});
    return &table;
}

Rigidbody* jumpingObject::body() {
    Rigidbody* b = gameObject().getComponent<Rigidbody>();
    // Each hop asks for the body again, so the flag keeps a missing Rigidbody to one log line.
    if (!b && !warnedNoBody_) {
        warnedNoBody_ = true;
        log().write("jumpingObject on " + gameObject().name() +
                    " has no Rigidbody to push; add one in the scene");
    }
    return b;
}

void jumpingObject::start() {
    // Local, so a hopper on a track piece hops from its own spot wherever the piece is laid.
    startPosition = transform().localPosition();
    if (delay <= 0) {
        log().write("jumpingObject on " + gameObject().name() + ": delay " + std::to_string(delay) +
                    " s is not above 0; it hops once");
        push();
        return;
    }
    push();
    invokeRepeating("Hopagain", delay, delay);
}

void jumpingObject::push() {
    Rigidbody* b = body();
    if (!b) return;
    b->addForce({ToLeft ? -kPush.x : kPush.x, kPush.y, kPush.z}, ForceMode::Force);
}

void jumpingObject::Hopagain() {
    Rigidbody* b = body();
    if (!b) return;
    // Speed left from the last hop would otherwise add to the new push.
    b->setVelocity(glm::vec3(0.0f));
    transform().setLocalPosition(startPosition);
    push();
}

}  // namespace lr
