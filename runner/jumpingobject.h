#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace lr {

class Rigidbody;

/// An object that hops across the lanes: at start, and again every `delay` seconds of game
/// time, it is put back where it started, stopped and pushed up and sideways. Needs a
/// Rigidbody on its object.
class jumpingObject : public Component {
public:
    /// The push, as a force over one physics step; x is mirrored for `ToLeft`.
    static constexpr glm::vec3 kPush{1000, 2400, 0};

    // Scene configuration.
    bool ToLeft = false;
    /// Seconds between hops.
    float delay = 4.0f;

    // State.
    glm::vec3 startPosition{0.0f};

    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "jumpingObject"; }
    void start() override;

    /// Back to the start, stopped, and pushed again.
    void Hopagain();

private:
    Rigidbody* body();
    void push();

    bool warnedNoBody_ = false;
};

}  // namespace lr
