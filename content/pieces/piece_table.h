#pragma once

#include <array>
#include <string_view>

namespace lr::pieces {

/// One piece a level can hold: the prefab it is built from, the object name a placed copy
/// carries (what the level text records), the root's tag and the editor's icon.
struct PieceRow {
    /// The inventory button that creates it, "button" + this; -1 for the pieces with no button.
    int button;
    /// The prefab path ("Ramp"): Engine::instantiate builds the piece from it.
    std::string_view resource;
    /// The name a placed copy carries and the level text writes. Equal to the resource except
    /// for "BoxBiglThin", whose copies are named "savePoint".
    std::string_view name;
    /// The tag of the piece's root object.
    std::string_view tag;
    /// The icon texture's path, "Inventory/" + the resource; empty for pieces with no button.
    std::string_view icon;
};

/// Every piece, in button order and then the three made only by name. Names are matched
/// exactly, case included ("Circle" is not "circle").
inline constexpr std::array<PieceRow, 23> kPieceTable{{
    {0, "BoxBiglThin", "savePoint", "Obstacle", "Inventory/BoxBiglThin"},
    {1, "BoxSmallThin", "BoxSmallThin", "Ground", "Inventory/BoxSmallThin"},
    {2, "Curve90", "Curve90", "Obstacle", "Inventory/Curve90"},
    {3, "One4CircleSmall", "One4CircleSmall", "Ground", "Inventory/One4CircleSmall"},
    {4, "One4Circle", "One4Circle", "Ground", "Inventory/One4Circle"},
    {5, "Ramp", "Ramp", "Ground", "Inventory/Ramp"},
    {6, "InsideCurve", "InsideCurve", "Obstacle", "Inventory/InsideCurve"},
    {7, "SmallCone", "SmallCone", "SlideObstacle", "Inventory/SmallCone"},
    {8, "HalfCircle", "HalfCircle", "SlideObstacle", "Inventory/HalfCircle"},
    {9, "BoxAngle", "BoxAngle", "Ground", "Inventory/BoxAngle"},
    {10, "BoxSmallThick", "BoxSmallThick", "Obstacle", "Inventory/BoxSmallThick"},
    {11, "BoxBiglThick", "BoxBiglThick", "Obstacle", "Inventory/BoxBiglThick"},
    {12, "HalfRamp", "HalfRamp", "SlideObstacle", "Inventory/HalfRamp"},
    {13, "BigCone", "BigCone", "Obstacle", "Inventory/BigCone"},
    {14, "CurveConeSmall", "CurveConeSmall", "SlideObstacle", "Inventory/CurveConeSmall"},
    {15, "CurveConeLong", "CurveConeLong", "Obstacle", "Inventory/CurveConeLong"},
    {16, "CircleRotater", "CircleRotater", "Obstacle", "Inventory/CircleRotater"},
    {17, "circle", "circle", "Obstacle", "Inventory/circle"},
    {18, "rocket", "rocket", "Inventory", "Inventory/rocket"},
    {19, "bomb", "bomb", "Inventory", "Inventory/bomb"},
    {-1, "Booster", "Booster", "Ground", ""},
    {-1, "Dynamite", "Dynamite", "Ground", ""},
    {-1, "SavePoint", "SavePoint", "Inventory", ""},
}};

/// How many pieces have a button (the editor's icons 0..19).
inline constexpr int kButtonCount = 20;
inline constexpr std::string_view kIconPrefix = "Inventory/";

/// The row whose prefab path is `resource`, or null.
constexpr const PieceRow* findByResource(std::string_view resource) {
    for (const PieceRow& row : kPieceTable) {
        if (row.resource == resource) return &row;
    }
    return nullptr;
}

/// The row a placed copy named `name` comes from ("savePoint" gives the "BoxBiglThin" row), or
/// null.
constexpr const PieceRow* findByName(std::string_view name) {
    for (const PieceRow& row : kPieceTable) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

/// The row of the button named `buttonName` ("button0".."button19"), or null.
constexpr const PieceRow* findByButton(std::string_view buttonName) {
    constexpr std::string_view kPrefix = "button";
    if (!buttonName.starts_with(kPrefix) || buttonName.size() <= kPrefix.size()) return nullptr;
    int index = 0;
    for (char c : buttonName.substr(kPrefix.size())) {
        if (c < '0' || c > '9' || index > kButtonCount) return nullptr;
        index = index * 10 + (c - '0');
    }
    for (const PieceRow& row : kPieceTable) {
        if (row.button == index) return &row;
    }
    return nullptr;
}

/// The physics layers of a ridden level. The straight-track rider is on kRider; protections
/// make it ignore kObstacles and kSlideObstacles, rolling and booster flight kSlideObstacles,
/// so what blocks a rolling rider must not sit on kSlideObstacles.
inline constexpr int kGroundLayer = 0;  ///< what is ridden on, and the pick-ups
inline constexpr int kRiderLayer = 8;
inline constexpr int kObstacleLayer = 9;        ///< what crashes ("Obstacle")
inline constexpr int kSlideObstacleLayer = 12;  ///< what a roll gets under ("SlideObstacle")

/// Tags and names the pieces' parts carry for the straight-track rider's contact rules. A part
/// reports its own tag to the rider (the piece's root tag is the table's).
///
/// - Every piece ridden on has its riding surface on a part tagged kGround (the rider's ground
///   probe looks for it), on kGroundLayer.
/// - Crashing parts are tagged "Obstacle" on kObstacleLayer; parts a roll gets under are tagged
///   "SlideObstacle" on kSlideObstacleLayer. Both are solid.
/// - "Ramp" and "BoxAngle" carry a trigger tagged kRamp where the slope starts (speed 30).
/// - "One4Circle" and "BoxSmallThin" carry a coping rail named kPipe (the grind pose).
/// - "rocket" and "Booster" carry a trigger tagged kBooster: booster flight.
/// - "bomb" and "Dynamite" carry a trigger tagged "Obstacle" (the charge; it crashes a rider
///   who is not jumping) named kExplosive.
/// - "SavePoint" carries a trigger tagged kKey (a spare key, so a crash after it can be
///   continued) and a riding deck; "BoxAngle" carries a trigger tagged kMagnet on its top.
/// - Rows of triggers tagged kCoin lie over "BoxSmallThin" and along "Ramp"'s flight.
/// - "circle" (tagged "Obstacle" at its root, which has no collider) is a loop whose band is a
///   part tagged kGround, ridden through.
inline constexpr std::string_view kGround = "Ground";
inline constexpr std::string_view kRamp = "Ramp";
inline constexpr std::string_view kBooster = "Booster";
inline constexpr std::string_view kCoin = "Coin";
inline constexpr std::string_view kKey = "Key";
inline constexpr std::string_view kMagnet = "Magnet";
inline constexpr std::string_view kPipe = "Pipe";
inline constexpr std::string_view kExplosive = "Charge";

}  // namespace lr::pieces
