#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

namespace lr {

class Engine;
class GameObject;
struct Material;
class PlyerMStright;

/// The set-up the straight-track scenes share ("LevelPlay", "StraightCourse"): the sun, the
/// follow camera with its distance counter, the play-area display with its pause screen and
/// try-again page.
namespace straight_track {

/// How the sky looks behind the course: a gradient and the fog that meets it.
struct SkyLook {
    glm::vec4 top, bottom;
    glm::vec3 fog;
};

/// A box drawn with `material`, scaled to `size`, under `parent` when one is given.
GameObject& drawnBox(Engine& engine, const char* name, const glm::vec3& at, const glm::vec3& size,
                     const std::shared_ptr<Material>& material, GameObject* parent = nullptr);
/// The sun: from above the rider's left shoulder, warm, with a cool ambient.
GameObject& buildSun(Engine& engine);
/// "Main Camera" behind and above `riderStart`, following the straight-track rider once it
/// rolls, counting the distance from where it starts (SmoothFollowCs).
GameObject& buildFollowCamera(Engine& engine, const glm::vec3& riderStart, const SkyLook& sky);
/// The play-area display ("PlayArea") with "Setup", "pauseScreen" and the "TryAgain" page,
/// which banks the run's coins once and shows the distance, the coins and the best distance.
/// Returns the try-again page.
GameObject& buildPlayArea(Engine& engine);
/// Wires the rider's coins to the display and its crash and continue to the follow camera.
void wireRider(PlyerMStright& rider);

}  // namespace straight_track

}  // namespace lr
