#pragma once

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class BoxCollider;
class Rigidbody;

/// On each placed piece in the editor: while the piece is selected and its volume touches
/// something tagged "Obstacle", it hops off, 5 along +Z or 10 to either side (never past X
/// +-20), a hop every physics step until it is clear, and the manipulator follows it.
///
/// The volume is a trigger box round the whole piece on its root, which is also what a touch
/// selects it by. Two still pieces never report touching, so the selected piece carries a
/// kinematic body of its own while it is selected. In test mode the volume is off, so the
/// rider meets only the piece's own parts. Main thread only.
class Triggerchecking : public Component {
public:
    /// How far a hop moves the piece, and the band it stays inside.
    static constexpr float kHopForward = 5.0f;
    static constexpr float kHopSideways = 10.0f;
    static constexpr float kBand = 20.0f;
    /// How far the volume stands out from the piece's faces, world units.
    static constexpr float kPad = 0.25f;

    /// The last random choice: 1 forward, 2 sideways.
    int lastChoice = 0;

    std::string typeName() const override { return "Triggerchecking"; }
    void awake() override;
    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

    /// The selection and push-apart volume, or null before awake.
    BoxCollider* volume() const { return volume_.get(); }
    /// One hop off an obstacle, as when touching one.
    void hop();

private:
    bool selected() const;
    void fitVolume();
    void holdBody(bool selected);
    void touched(Collider& other, bool staying);

    Ref<GameObject> manipulator_;
    Ref<BoxCollider> volume_;
    Ref<Rigidbody> body_;
    double lastHopStep_ = -1;
};

}  // namespace lr
