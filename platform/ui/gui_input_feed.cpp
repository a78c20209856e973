#include "platform/ui/gui_input_feed.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

#include "platform/input/input.h"

namespace lr {
namespace {

// The keys a text field needs, in ImGui's key table by our own key numbers. Escape is left
// out on purpose: it is the phone's back button, and ImGui would take it as "undo the edit".
struct KeyLink {
    ImGuiKey imgui;
    Key key;
};
constexpr KeyLink kTextKeys[] = {
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_Enter, Key::Enter},
};

bool isDown(TouchPhase p) {
    return p != TouchPhase::Ended && p != TouchPhase::Canceled;
}

struct Pointer {
    glm::vec2 position{0.0f};
    bool down = false;
    bool known = false;  ///< false: nothing says where it is (only a key swipe is on screen)
};

Pointer pointerOf(const Input& input) {
    if (input.pointerHeld() || input.pointerReleased()) {
        return {input.pointerPosition(), input.pointerHeld(), true};
    }
    for (const Touch& t : input.touches()) {
        if (t.fingerId == Input::kKeySwipeFingerId) continue;
        return {t.position, isDown(t.phase), true};
    }
    // A mouse hovering with no button down still moves the hover highlight.
    return {input.pointerPosition(), false, input.touchCount() == 0};
}

}  // namespace

GuiInputFeed::GuiInputFeed() {
    pendingText_.reserve(64);
}

bool GuiInputFeed::leavesEverythingUntouched(const Input* input, glm::ivec2 screen,
                                             glm::vec2 current) const {
    if (!input) return true;  // the feed puts the pointer nowhere
    if (!pendingText_.empty()) return false;
    const Pointer p = pointerOf(*input);
    if (p.down) return false;
    const glm::vec2 at =
        p.known ? glm::vec2(p.position.x, static_cast<float>(screen.y) - p.position.y) : current;
    // As ImGui finds the window under the pointer: its rectangle holds its top and left
    // edges, not its bottom and right ones.
    const bool onCanvas = at.x >= 0 && at.y >= 0 && at.x < static_cast<float>(screen.x) &&
                          at.y < static_cast<float>(screen.y);
    return !onCanvas;
}

float GuiInputFeed::passSeconds(float frameSeconds, int passes) {
    // ImGui insists on time moving between its frames, even when the game's clock is frozen.
    return std::max(frameSeconds / static_cast<float>(passes), 1.0e-4f);
}

bool GuiInputFeed::textKeysHeld(const Input* input) {
    if (!input) return false;
    return std::any_of(std::begin(kTextKeys), std::end(kTextKeys),
                       [&](const KeyLink& k) { return input->keyHeld(k.key); });
}

void GuiInputFeed::feed(const Input* input, glm::ivec2 screen, float frameSeconds, int pass,
                        int passes) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(screen.x), static_cast<float>(screen.y));
    io.DeltaTime = passSeconds(frameSeconds, passes);
    for (const KeyLink& k : kTextKeys) io.KeyMap[k.imgui] = static_cast<int>(k.key);
    if (!input) {
        io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
        io.MouseDown[0] = false;
        return;
    }
    const Pointer p = pointerOf(*input);
    if (p.known) {
        // Input counts pixels from the bottom-left, the interface from the top-left.
        io.MousePos = ImVec2(p.position.x, static_cast<float>(screen.y) - p.position.y);
    }
    io.MouseDown[0] = p.down;
    for (const KeyLink& k : kTextKeys) {
        io.KeysDown[static_cast<int>(k.key)] = input->keyHeld(k.key);
    }
    if (pass == 0 && !pendingText_.empty()) {
        io.AddInputCharactersUTF8(pendingText_.c_str());
        pendingText_.clear();
    }
}

}  // namespace lr
