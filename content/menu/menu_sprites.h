#pragma once

#include <array>

#include "presentation/menu_sprite.h"

namespace lr {

/// The named pictures of the menu screens, made once per process. The names are what the
/// screens read back: the menu's locked rider shows "Lock", the store's owned board "Unlock1".
struct MenuSprites {
    MenuSprite lock;     ///< "Lock": a rider still to buy
    MenuSprite unlock;   ///< "Unlock": an owned rider, ready to ride
    MenuSprite lock1;    ///< "Lock1": a board still to buy
    MenuSprite unlock1;  ///< "Unlock1": an owned board, ready to ride
    MenuSprite mute;     ///< on the sound button while the music is off
    MenuSprite unmute;   ///< on the sound button while it plays
    MenuSprite coin;
    std::array<MenuSprite, 6> levelBars;    ///< a power-up's level, 0 to 5
    std::array<MenuSprite, 6> levelBadges;  ///< a power-up's buy button, by level

    static const MenuSprites& get();
};

}  // namespace lr
