#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string_view>

namespace lr {

class Engine;
class GameObject;

/// The straight course's five scenery themes. Each dresses one 1500-long segment with its own
/// ground, roadside props, obstacles on the three lanes, coin rows, ramps and a booster pad,
/// in colours and shapes a player tells apart at a glance.
namespace course_themes {

inline constexpr int kCount = 5;
/// The lanes obstacles and coins stand in.
inline constexpr std::array<float, 3> kLaneXs{-7.0f, 0.0f, 7.0f};
/// The first stretch of a segment is left clear, so the rider lands in a theme before its
/// first obstacle; rows follow every kRowStep, a coin row midway between two.
inline constexpr float kClearStart = 200.0f;
inline constexpr float kRowStep = 85.0f;
inline constexpr int kRows = 15;

struct ThemeSky {
    glm::vec4 top, bottom;
    glm::vec3 fog;
};

/// The theme's name as a player would say it, and its sky.
std::string_view name(int theme);
const ThemeSky& sky(int theme);

/// Builds theme `theme` as one object (its root carries a CourseTheme), its local z from 0 to
/// one segment's length, at `parkedAt` until the track moves it onto a segment.
GameObject& build(Engine& engine, int theme, const glm::vec3& parkedAt);

/// The coin rows over the track that show during booster flight, three lanes long.
GameObject& buildTopcoins(Engine& engine);

}  // namespace course_themes

}  // namespace lr
