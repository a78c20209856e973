#pragma once

#include "platform/render/image.h"

namespace lr {

/// The menus' pictures, drawn in code: white-on-transparent shapes the sprites tint.
namespace menu_icons {

constexpr int kIconPixels = 128;

/// A closed padlock: a thing still to buy.
Image padlock(Rgba8 colour);
/// A triangle pointing right: ride what is owned.
Image play(Rgba8 colour);
/// A loudspeaker, with sound waves when on and a cross when muted.
Image speaker(Rgba8 colour, bool muted);
/// Five bars of which `level` are lit: a power-up's level.
Image levelBars(int level, Rgba8 lit, Rgba8 unlit);
/// A round badge with a plus (a level to buy) or a star (nothing left to buy).
Image levelBadge(bool maxed, Rgba8 colour);

}  // namespace menu_icons
}  // namespace lr
