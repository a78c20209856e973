#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <string_view>

namespace lr {

class Input;

/// Hands one frame of the engine's Input to ImGui, pass by pass (inside the interface's
/// context). The mouse is the pointer; without it the first real finger is, so a tap on a
/// phone presses a button the way a click does. The made-up finger of key swipes never is.
class GuiInputFeed {
public:
    GuiInputFeed();

    /// Text typed since the last frame (UTF-8); it reaches the focused field in the next
    /// frame's first pass.
    void addText(std::string_view utf8) { pendingText_ += utf8; }

    /// Sets ImGui's pointer, keys, typed text, screen and time for pass `pass` of a frame of
    /// `passes`. `input` may be null (no input system): the pointer is then off screen.
    void feed(const Input* input, glm::ivec2 screen, float frameSeconds, int pass, int passes);

    /// Whether this frame's feed would leave ImGui's pointer up and off a `screen`-sized
    /// canvas (`current`: where ImGui's pointer is now, in its top-left pixels), with no
    /// typed text to hand over. `input` may be null.
    bool leavesEverythingUntouched(const Input* input, glm::ivec2 screen, glm::vec2 current) const;

    /// ImGui's time step for one pass of a frame of `frameSeconds`.
    static float passSeconds(float frameSeconds, int passes);
    /// Whether a key a text field reads is held. `input` may be null.
    static bool textKeysHeld(const Input* input);

private:
    std::string pendingText_;
};

}  // namespace lr
