#pragma once

#include <string_view>
#include <utility>

namespace lr::pieces {

/// The short name a piece's button shows under its icon. The prefab paths ("BoxSmallThick")
/// are longer than a phone's button is wide; these fit in two short lines on the smallest.
constexpr std::string_view buttonLabel(std::string_view resource) {
    constexpr std::pair<std::string_view, std::string_view> kLabels[] = {
        {"BoxBiglThin", "Slab"},
        {"BoxSmallThin", "Rail box"},
        {"Curve90", "Curve"},
        {"One4CircleSmall", "Small pipe"},
        {"One4Circle", "Big pipe"},
        {"Ramp", "Ramp"},
        {"InsideCurve", "Bowl"},
        {"SmallCone", "Cone"},
        {"HalfCircle", "Arch"},
        {"BoxAngle", "Wedge"},
        {"BoxSmallThick", "Block"},
        {"BoxBiglThick", "Wall"},
        {"HalfRamp", "Low bar"},
        {"BigCone", "Big cone"},
        {"CurveConeSmall", "Cone bend"},
        {"CurveConeLong", "Cone row"},
        {"CircleRotater", "Spinner"},
        {"circle", "Loop"},
        {"rocket", "Rocket"},
        {"bomb", "Bomb"},
    };
    for (const auto& [name, label] : kLabels) {
        if (name == resource) return label;
    }
    return resource;
}

}  // namespace lr::pieces
