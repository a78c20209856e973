/*
 * Eases the camera's two sky colours and its fog colour toward those of the theme found
 * `lookAhead` in front of the camera. start() sets theme 0 in full, which gives update() a
 * finished sky to blend from.
 */
#include "content/course/theme_sky.h"

#include <algorithm>
#include <glm/common.hpp>

#include "content/course/course_themes.h"
#include "course/loop_track_cs.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"

namespace lr {

void ThemeSky::start() {
    apply(0, 1.0f);
}

void ThemeSky::update() {
    const LoopTrackCs* track = LoopTrackCs::Mee;
    if (!track) return;
    const int theme = track->themeAt(transform().position().z + lookAhead);
    // A negative theme leaves the present colours standing.
    if (theme < 0) return;
    // At 1.5 a second, a frame of 0.02 s closes 3% of the remaining gap; the cap at 1 stops a long
    // frame from overshooting the target.
    apply(theme, std::min(1.0f, blendPerSecond * time().deltaTime));
}

void ThemeSky::apply(int theme, float amount) {
    Camera* camera = gameObject().getComponent<Camera>();
    if (!camera) return;
    const course_themes::ThemeSky& sky = course_themes::sky(theme);
    camera->skyTop = glm::mix(camera->skyTop, sky.top, amount);
    camera->skyBottom = glm::mix(camera->skyBottom, sky.bottom, amount);
    camera->fog.colour = glm::mix(camera->fog.colour, sky.fog, amount);
}

}  // namespace lr
