#pragma once

#include "game/level_header.h"

namespace lr {

/// The level header values under the menu's names (the values live in game/).
class Menu {
public:
    static inline int& lvldistance = LevelHeader::lvldistance;
    static inline int& skyboxnumber = LevelHeader::skyboxnumber;
};

}  // namespace lr
