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
    /// empty: always. A refused Publish does nothing.
    std::function<bool()> mayPublish;

    std::string typeName() const override { return "EditorButtonBar"; }
    void update() override;
    void onGui() override;

    /// The rectangle of the bar's `index`-th button in view on a W x H screen.
    static GuiRect buttonRect(int index, int w, int h);
    /// Shows the panel of `group` ("Jump", "Swipe" or "Other").
    static void pickGroup(const std::string& group);
    void save();
    /// Saves the level to the level server (on the phone when it cannot be reached).
    void publish();
    void back();
};

}  // namespace lr
