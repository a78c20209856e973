#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/ui/gui_context.h"
#include "platform/ui/gui_focus.h"
#include "platform/ui/gui_fonts.h"
#include "platform/ui/gui_input_feed.h"
#include "platform/ui/gui_item.h"
#include "platform/ui/gui_matrix.h"

struct ImGuiWindow;

namespace lr {

class Engine;
class GlInterfaceRenderer;
class InterfaceWindowLink;
class Texture;
class Window;

struct InterfaceConfig {
    /// onGui() runs this many times a frame, like a layout pass and a drawing pass. A click
    /// fires in exactly one of them; code that counts passes (timers) sees them all.
    int passesPerFrame = 2;
    std::filesystem::path fontFile = GuiFonts::kDefaultFile;
};

/// The immediate-mode interface pass, on Dear ImGui. In the engine's interfacePass() it runs
/// every component's onGui() `passesPerFrame` times, each pass one ImGui frame fed with the
/// pointer and keys of the engine's Input system (add Input before it); the last pass is
/// drawn over the scene once a window is attached. Without one (headless, most tests) it
/// does everything but the drawing, so an injected press clicks a button exactly as a finger
/// does on a phone.
///
/// Add it after the renderer: systems are torn down in reverse, and its GL objects must go
/// while the window's context still exists.
class InterfaceSystem : public EngineSystem {
public:
    explicit InterfaceSystem(Engine& engine, InterfaceConfig config = {});
    /// With fonts baked ahead (on a worker, say) from config.fontFile.
    InterfaceSystem(Engine& engine, InterfaceConfig config, GuiFonts baked);
    ~InterfaceSystem() override;
    InterfaceSystem(const InterfaceSystem&) = delete;
    InterfaceSystem& operator=(const InterfaceSystem&) = delete;

    /// Draws into the window's GL context (current now and during every frame) and takes
    /// typed text from its events. `glslVersion` is the shaders' first line ("#version 330
    /// core", or "#version 300 es" on phones). False, with a log line, when the GL backend
    /// cannot start; the interface then runs undrawn. The window must outlive this system.
    bool attachWindow(Window& window, const char* glslVersion = "#version 330 core");
    bool rendering() const { return renderer_ != nullptr; }

    void interfacePass() override;

    /// The screen in pixels: the size set here, else Input's screen size, else 1280x720.
    /// Input's pointer and this must measure the same surface (drawable pixels).
    glm::ivec2 screenSize() const;
    void setScreenSize(glm::ivec2 pixels) { screenOverride_ = pixels; }

    /// Text typed since the last frame (UTF-8), for the focused text field. The window link
    /// feeds SDL's text events here; tests type with it.
    void injectText(std::string_view utf8) { inputFeed_.addText(utf8); }
    /// A text field has the focus (the on-screen keyboard should show).
    bool wantsTextInput() const { return wantsText_; }

    int passesPerFrame() const { return passes_; }
    void setPassesPerFrame(int passes) { passes_ = passes < 1 ? 1 : passes; }
    bool usingDejaVu() const { return fonts_.usingDejaVu(); }

    /// What the last pass drew, in drawing order. Valid until the next interface pass.
    std::span<const GuiItem> lastPass() const { return {items_.data(), itemCount_}; }
    /// The first item of the last pass showing exactly `text`, or null.
    const GuiItem* findItem(std::string_view text) const;
    /// Where Input's pointer goes (pixels from the bottom-left) to press the item's centre.
    glm::vec2 pointerPositionOf(const GuiItem& item) const;

    /// The keyboard focus over the interface's buttons. It walks while keysAreOurs() says so.
    const GuiFocus& focus() const { return focus_; }
    /// The focused button of the last pass, or null.
    const GuiItem* focusedItem() const;
    /// Whether the arrow keys and Enter drive the interface's buttons this frame: by default
    /// while the game is frozen (time scale 0), when the only things that answer keys are
    /// the panels over it; at other times the keys steer the game. A test or a screen with
    /// rules of its own may set another.
    void setKeysAreOurs(std::function<bool()> rule) { keysAreOurs_ = std::move(rule); }
    /// A page that owns the whole screen (settings) takes the keys whatever the rule says,
    /// until it lets them go.
    void claimKeys(bool claimed) { keysClaimed_ = claimed; }
    bool keysClaimed() const { return keysClaimed_; }

    /// The system whose pass is running; null outside interface passes.
    static InterfaceSystem* active() { return active_; }
    /// The newest live system, for questions asked outside a pass (screen size in start()).
    static InterfaceSystem* latest() { return live_.empty() ? nullptr : live_.back(); }

    // --- Used by Gui while a pass runs ----------------------------------------------------
    /// A widget's ImGui id: widgets of the same kind, text and picture are told apart by
    /// their order, so one that appears or goes does not hand its press to another.
    unsigned widgetId(GuiItemKind kind, std::string_view text, const Texture* image);
    const GuiMatrix& matrix() const { return matrix_; }
    void setMatrix(const GuiMatrix& m) { matrix_ = m; }
    const GuiFonts& fonts() const { return fonts_; }
    int passIndex() const { return pass_; }
    /// Whether what this pass paints is ever seen: only the last pass is drawn, and only with
    /// a window attached.
    bool paintsThisPass() const { return renderer_ != nullptr && pass_ + 1 == passes_; }
    /// Whether this pass runs through ImGui. Headless, a pass after the first that nothing
    /// can reach (no widget active, no button down, no text field taking keys) has its
    /// answers already: no click lands outside the first pass, nothing is held, and the hover
    /// marks are the first pass's. So has every pass of a frame whose pointer is up and off
    /// the screen (nothing hovered, nothing pressed) with nothing active or typed. Such a
    /// pass runs the components' onGui() without an ImGui frame, and widgets make no ImGui
    /// call.
    bool asksImGui() const { return askingImGui_; }
    /// ImGui's handle for a texture (a GL name once a window is attached).
    void* textureName(const Texture& texture);
    GuiItem& record(GuiItemKind kind, const GuiRect& rect, std::string_view text);
    /// Logs a bad call once per kind of fault, so a bad layout does not flood the log.
    /// `wiring` marks a mistake in the game's code (a contract error tests fail on).
    void reject(std::string_view what, bool wiring = false);

private:
    struct IdCount {
        unsigned seed;
        int count;
    };
    void runPass(int pass, bool unreachable);
    /// Before a frame: whether no widget could answer it, wherever it stands.
    bool nothingReachable() const;
    /// One ImGui frame holding the full-screen window widgets are placed in.
    void beginCanvas();
    void endCanvas(bool draw);
    void skipFallbackWindow();
    /// After the first pass: whether ImGui would answer a later one of this frame the same
    /// way, whatever the widgets placed.
    bool laterPassesSettled() const;

    Engine& engine_;
    InterfaceConfig config_;
    GuiFonts fonts_;  ///< outlives the context: its atlas points into the font bytes
    GuiContext context_;
    ImGuiWindow* fallbackWindow_ = nullptr;  ///< ImGui's own, found after the first frame
    GuiInputFeed inputFeed_;
    std::unique_ptr<GlInterfaceRenderer> renderer_;
    std::unique_ptr<InterfaceWindowLink> windowLink_;
    glm::ivec2 screenOverride_{0, 0};
    bool wantsText_ = false;
    int passes_;
    int pass_ = 0;
    bool askingImGui_ = true;
    GuiMatrix matrix_;
    std::vector<IdCount> idCounts_;
    std::vector<GuiItem> items_;  ///< kept between passes so their strings are reused
    /// Slots made up front, each with room for a line of text: a panel that first shows
    /// minutes into a run writes into them instead of growing them.
    static constexpr std::size_t kReservedItems = 128;
    static constexpr std::size_t kTextRoom = 96;
    std::size_t itemCount_ = 0;
    std::vector<std::string> rejected_;
    GuiFocus focus_;
    std::function<bool()> keysAreOurs_;
    bool keysClaimed_ = false;

    static InterfaceSystem* active_;
    static std::vector<InterfaceSystem*> live_;  ///< in the order made; engines may overlap
};

}  // namespace lr
