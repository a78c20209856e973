#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/ui/gui_rect.h"

namespace lr {

/// The editor's button bar across the top: the three group tabs, Save, Publish and Back. Its
/// object's world Y slides it like a piece panel (0 in view, 1.5 out). Escape lets a selected piece
/// go, and with nothing selected leaves like Back.
class EditorButtonBar : public Component {
public:
    /// Where Back goes: the level pages (set by the scene).
    std::string backScene;
    /// The captions of the bar's buttons, left to right.
    static constexpr const char* kCaptions[] = {"Jump", "Swipe",   "Other",
                                                "Save", "Publish", "Back"};
    /// Whether Publish may send the level now (the editor's own rules, set by the scene);
    /// empty: always. A refused Publish sends nothing.
    std::function<bool()> mayPublish;
    /// Why Publish is refused, for the player (set with mayPublish).
    std::function<std::string()> publishRefusal;
    static constexpr int kPublishIndex = 4;
    /// What the Publish button says while it is refused.
    static constexpr const char* kPublishClosed = "Publish\nride to finish";

    std::string typeName() const override { return "EditorButtonBar"; }
    void update() override;
    void onGui() override;

    /// The rectangle of the bar's `index`-th button in view on a W x H screen.
    static GuiRect buttonRect(int index, int w, int h);
    /// Shows the panel of `group` ("Jump", "Swipe" or "Other").
    static void pickGroup(const std::string& group);
    void save();
    /// Saves the level to the level server (on the phone when it cannot be reached); while
    /// refused, says why instead.
    void publish();
    void back();

private:
    void drawPublish(const GuiRect& rect);
};

}  // namespace lr
