#pragma once

struct ImGuiContext;
struct ImFontAtlas;

namespace lr {

/// One Dear ImGui context set up as a full-screen canvas for code-made interfaces: no layout
/// file, no padding, borders or rounding, so a rectangle given in pixels is the rectangle
/// drawn. Several may live at once (one per engine in tests); each call that touches ImGui
/// runs inside a Current scope of the right one.
class GuiContext {
public:
    /// `fonts` is shared, not owned: it must outlive the context.
    explicit GuiContext(ImFontAtlas& fonts);
    ~GuiContext();
    GuiContext(const GuiContext&) = delete;
    GuiContext& operator=(const GuiContext&) = delete;

    /// Makes the context ImGui's current one for a scope, and restores the previous.
    class Current {
    public:
        explicit Current(const GuiContext& context);
        ~Current();
        Current(const Current&) = delete;
        Current& operator=(const Current&) = delete;

    private:
        ImGuiContext* previous_;
    };

private:
    ImGuiContext* context_;
};

}  // namespace lr
