#pragma once

#include <string>

namespace lr {

/// What the player chose for the next run, kept for the whole process (main thread only):
/// the menus write it, the run scene and the relay read it.
struct RunChoice {
    RunChoice() = delete;

    /// The next run is a race. The main menu sets it whenever it starts; the game-mode screen
    /// turns it off for single player.
    static inline bool Ismultiplayer = false;
    /// The chosen rider, 1 to 10; back to 1 whenever the main menu starts.
    static inline int myIndex = 1;
    /// The chosen board, 1 to 10; back to 1 whenever the board store starts.
    static inline int board = 1;
    /// The scene the relay scene "Loading" goes on to. Empty at start; nothing resets it
    /// between scenes.
    static inline std::string levelName;
};

}  // namespace lr
