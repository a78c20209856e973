#pragma once

#include <glm/vec2.hpp>

#include "platform/ui/screen_layout.h"

namespace lr {

/// Where the menu screens' groups hang on every screen shape. The screens are drawn for a
/// 16:9 design (menu_widgets::kDesignHalfHeight and kDesignHalfWidth on the interface plane);
/// each group of buttons is pinned to one anchor of the screen's safe area and keeps its
/// design distance to it, so on a 4:3 or 21:9 screen a corner's button stays in its corner,
/// and on a tall screen a group may hang from another anchor, moved by a shift.
///
/// Units are the interface plane's, measured as on the screen: x to the right, y DOWN (the
/// plane's world x runs the other way; MenuAnchor turns them round).
namespace menu_layout {

/// A phone held upright is narrower than the design by far: the camera keeps at least this
/// half-width in view (it is wide enough for the store's power-up stall, the widest panel, with
/// its margins), and the extra height shows more sky and floor. 16:9 and wider keep the
/// design height, so the design is what a wide screen shows.
constexpr float kNarrowestHalfWidth = 1.7f;
/// Screens narrower than this (width over height) lay the menus out in a column: on 5:4 and
/// square screens the title and its buttons have too little width beside the riders.
/// Wide-layout screens narrower than 16:9 (4:3, 3:2) keep the design's whole width in view
/// and show more sky and floor: shown the design's height, their corner groups moved in over
/// the middle ones (BACK over "<", the coins under the board's name).
constexpr float kTallBelowAspect = 1.2f;
/// Kept clear along every edge: at about 20 pixels on a 720-pixel-high screen, nothing
/// touches the glass, and the rounded corners of phones clip nothing.
constexpr float kSafeMargin = 0.08f;
/// The rows along the top (coins, names) and the bottom (BACK) of the safe area, which a big
/// panel keeps clear of so the coins stay readable while they are spent.
constexpr float kTopRow = 0.5f;
constexpr float kBottomRow = 0.4f;

/// How one group hangs: from `wide` on screens of kTallBelowAspect and wider, from `tall` on
/// narrower ones, moved by the tall shape's shift and grown by its scale about the anchor.
/// A group that gives its extent (`box`, at its design place) is also shrunk and moved as
/// little as it takes to lie inside the safe area, clear of the top and bottom rows when
/// `clearOfRows` says so.
struct AnchorRule {
    Anchor wide = Anchor::Center;
    Anchor tall = Anchor::Center;
    glm::vec2 tallShift{0, 0};
    float tallScale = 1;
    GuiRect box{};
    bool clearOfRows = false;
};

/// The four corners: coins and settings at the top, BACK and the store's stall button at the
/// bottom. Buttons added to a corner need no numbers of their own.
constexpr AnchorRule kTopLeft{Anchor::TopLeft, Anchor::TopLeft};
constexpr AnchorRule kTopRight{Anchor::TopRight, Anchor::TopRight};
constexpr AnchorRule kBottomLeft{Anchor::BottomLeft, Anchor::BottomLeft};
constexpr AnchorRule kBottomRight{Anchor::BottomRight, Anchor::BottomRight};
/// Pop-ups and panels over the middle of the screen.
constexpr AnchorRule kMiddle{Anchor::Center, Anchor::Center};

// The title screen. Wide: the title and PLAY beside the riders, on the right, high enough
// that the whole column under PLAY (down to RACE) stays on a 16:9 screen. Tall: the title
// over the rider, centred; PLAY under its feet, centred.
constexpr AnchorRule kTitle{Anchor::Right, Anchor::Top, {-1.1f, 0.55f}};
constexpr AnchorRule kPlay{Anchor::Right, Anchor::Bottom, {-1.05f, 0.05f}, 1.25f};
/// The riders stand in depth; on a tall screen the chosen one (on the left of a wide one)
/// stands in the middle.
constexpr AnchorRule kRiders{Anchor::Center, Anchor::Center, {1.5f, 0.4f}};
/// The carousel's name plate, arrows, confirm button and price go with the chosen rider.
constexpr AnchorRule kCarousel{Anchor::Center, Anchor::Center, {0.75f, 0.15f}, 1.25f};

// The board store. Wide: the name over the boards, the arrows at the sides, the buy button
// and its price beside it at the bottom. Tall: the arrows under the pedestal with the buy
// button between them and the price under it, as on the rider carousel; the price beside the
// button, at the bottom, met "<" on a screen not much taller than wide (900x1200).
constexpr AnchorRule kStoreName{Anchor::Top, Anchor::Top, {0, 0.45f}};
constexpr AnchorRule kStoreLeft{Anchor::Left, Anchor::Left, {0, 0.9f}};
constexpr AnchorRule kStoreRight{Anchor::Right, Anchor::Right, {0, 0.9f}};
constexpr AnchorRule kStoreBuy{Anchor::Bottom, Anchor::Center, {0, -0.1f}, 1.25f};
constexpr AnchorRule kStorePrice{Anchor::Bottom, Anchor::Center, {1.0f, 0.32f}, 1.25f};
/// The stall, the tallest panel (3 by 2.25, its middle 0.195 under the screen's, nearer the
/// camera by 0.3, so 1.08 times as large on the plane), fits between the coins' row and
/// BACK's.
constexpr AnchorRule kStall{
    Anchor::Center, Anchor::Center, {0, 0}, 1, {-1.62f, -1.0f, 3.24f, 2.43f}, true};
/// The settings panel (2.4 by 2.6, nearer the camera by 0.6, so 1.18 times as large on the
/// plane) fits between the same rows.
constexpr AnchorRule kSettings{
    Anchor::Center, Anchor::Center, {0, 0}, 1, {-1.42f, -1.53f, 2.84f, 3.07f}, true};

}  // namespace menu_layout
}  // namespace lr
