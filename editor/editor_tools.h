#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/ui/gui_rect.h"

namespace lr {

class Input;
class Texture;

/// The editor's tools beside the modes: Undo, Redo, Copy (duplicate the selected piece) and
/// the Grid switch in a row at the bottom right, the piece count above them, and a line of
/// news in the middle of the screen for a moment (the piece limit, why Publish is off). The
/// keys do the same on a desktop: Ctrl+Z, Ctrl+Y, Ctrl+D, G, and Delete removes the selected
/// piece. None of it shows or answers while testing. Main thread only.
class EditorTools : public Component {
public:
    static inline EditorTools* mee = nullptr;
    /// How long a line of news stays, seconds of real time.
    static constexpr float kNewsSeconds = 3.0f;

    std::string typeName() const override { return "EditorTools"; }
    void start() override;
    void update() override;
    void onGui() override;
    void onDestroy() override;

    /// Shows `text` to the player for a moment (and logs it).
    static void say(const std::string& text);
    /// What the news line shows now; empty when nothing.
    const std::string& news() const { return news_; }
    /// The line that tells a newcomer what to do next, for what is on the screen now.
    static std::string hint();
    static constexpr const char* kEmptyHint = "Tap a piece above to lay it on the track";
    static constexpr const char* kSelectedHint =
        "Drag the piece to move it, the orange ring to turn it; the red X deletes it";

    void undo();
    void redo();
    void duplicate();
    void toggleGrid();
    void deleteSelected();

    /// The rectangle of the `index`-th tool button (0 Undo .. 3 Grid) on a W x H screen.
    static GuiRect toolRect(int index, int w, int h);

private:
    void keys(const Input& input);
    void drawCount(int w, int h);
    void drawNews(int w, int h);
    void drawLine(const GuiRect& rect, const std::string& text, int fontSize);

    std::shared_ptr<const Texture> backdrop_;
    std::string news_;
    double newsUntil_ = 0;
};

}  // namespace lr
