#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "platform/physics/ray.h"

namespace lr {

/// The ray from a perspective camera through a screen pixel, for pointer picking.
///
/// `pixel` is in pixels from the bottom-left corner of a screen of `screenSize` pixels;
/// `cameraToWorld` is the camera object's local-to-world matrix (left-handed: the camera
/// looks along its +z, y up); `verticalFovDegrees` is the full vertical field of view;
/// the ray starts on the near plane, `nearPlane` metres in front of the camera. A degenerate
/// screen size gives the camera's forward ray.
Ray screenPointToRay(const glm::vec2& pixel, const glm::vec2& screenSize,
                     const glm::mat4& cameraToWorld, float verticalFovDegrees, float nearPlane);

/// The same from the inverse of a view-projection matrix whose clip depth runs -1 (near) to
/// +1 (far), as glm's *_NO projections make them.
Ray screenPointToRay(const glm::vec2& pixel, const glm::vec2& screenSize,
                     const glm::mat4& inverseViewProjection);

}  // namespace lr
