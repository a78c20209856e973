#pragma once

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;

/// The straight-track rider's companion on the camera object: it holds the effects the rider
/// switches on (dust, the floating coin text, the magnet and key particles, the magnet icon)
/// and counts the distance ridden, every physics step while enabled.
///
/// The count is the camera's z past `originZ`, in tens, rounded to the nearest whole number
/// (halves to the even one). `originZ` is where the scene's camera starts, so a run counts
/// from 0; left at its default of 1200 it reads z / 10 - 120.
class SmoothFollowCs : public Component {
public:
    static constexpr float kDefaultOriginZ = 1200.0f;
    static constexpr float kUnitsPerCount = 10.0f;
    /// How long the floating coin text and the key particles show.
    static constexpr float kCoinTextSeconds = 0.7f;
    static constexpr float kKeyParticleSeconds = 1.0f;

    static inline SmoothFollowCs* mee = nullptr;

    // Scene configuration.
    Ref<GameObject> dustParticles;
    Ref<GameObject> coin3DText;  ///< the floating coin text, shown in place for a moment
    Ref<GameObject> Magnetparticles;
    Ref<GameObject> keyparticles;
    Ref<GameObject> magnetIcon;
    float originZ = kDefaultOriginZ;

    // State.
    int distanceTraveled = 0;
    float dustRate = 0;  ///< particles a second the rider asked for this frame; 0: none

    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "SmoothFollowCs"; }

    void awake() override;
    void onDestroy() override;
    void fixedUpdate() override;
    void lateUpdate() override;

    /// Dust flies this frame at `perSecond` particles a second (the rider asks every frame).
    void emitDust(float perSecond);
    /// Shows the floating coin text `drop` units below its usual place for a moment.
    void popCoinText(float drop);
    void showMagnet(bool shown);
    void showKeyParticles();

    void Hidecointext();
    void Hidekeyparticles();

private:
    float dustAsked_ = 0;
    float coinTextY_ = 0;
    bool coinTextPlaced_ = false;
};

}  // namespace lr
