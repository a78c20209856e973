#pragma once

namespace lr {

/// The main menu's controller. For now it carries only the two process-wide choices the rest
/// of the game reads: the chosen rider and whether the next run is a race.
class Menu_New {
public:
    /// The next run is a race.
    static inline bool Ismultiplayer = false;
    /// The chosen rider, 1 to 10.
    static inline int myIndex = 1;
};

}  // namespace lr
