#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;

/// Directs the run and race camera through its opening (a glide to `Pos1`, a close-in along
/// the road, a swing above and ahead of the rider), the fail view and the finish view.
/// `Cameraf` on the same camera follows the rider once the opening hands over; both move the
/// camera in the same physics step while their phases overlap.
///
/// When enabled it also decides whether the scene is heard: the camera's audio listener is on
/// exactly when the stored mute choice "sss" is 0.
class Camcontrol : public Component {
public:
    static inline Camcontrol* Mee = nullptr;

    /// Scene points: where the opening glides to, and the finish view's place and turn.
    Ref<GameObject> Pos1;
    Ref<GameObject> EndCamPos;
    /// Found 4 s after the start: "Failposition" and the object tagged "Character" (the
    /// object tagged "Player" when nothing carries that tag).
    Ref<GameObject> failPoint;
    Ref<GameObject> character;

    bool Isstart = false;
    bool Ismoving = false;
    bool Isgoto = false;
    bool Islevelfail = false;
    bool raceFinished = false;

    const HandlerTableBase* handlers() const override;
    std::string typeName() const override { return "Camcontrol"; }

    void onEnable() override;
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;

    void ShowFail();
    void ResumeFollow();
    void ShowFinish();

    void Makeitenable();
    void Isgo();

private:
    void applyStoredMute();
    void openingStep(float dt);
    void finishStep(float dt);
};

}  // namespace lr
