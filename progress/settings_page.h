#pragma once

#include <optional>
#include <string>

#include "game/game_settings.h"
#include "platform/core/component.h"
#include "platform/ui/gui_rect.h"
#include "platform/ui/gui_style.h"

namespace lr {

/// The full settings page, opened from the menu's settings panel: volumes, display, frame-rate
/// cap, the 3D view's scale, swipe sensitivity, the analytics switch (the panel's, shown here
/// too) and the keys for the four moves and pause.
/// Every change is stored and applied the moment it is made (through DesktopSettings).
///
/// Drawn by the interface pass over the menu; while it shows it takes the arrow keys and
/// Enter (or a controller's stick and A) for its own buttons. A key button waits for the
/// next key pressed and binds it; Escape gives up waiting.
class SettingsPage : public Component {
public:
    static inline SettingsPage* mee = nullptr;

    /// Window sizes the page steps through, smallest first; both shapes a phone build knows.
    static constexpr glm::ivec2 kWindowSizes[] = {{720, 1280}, {1024, 768}, {1280, 720},
                                                  {1366, 768}, {1600, 900}, {1920, 1080},
                                                  {2560, 1440}};
    static constexpr int kVolumeStep = 10;
    static constexpr int kSensitivityStep = 10;

    void awake() override;
    void onDestroy() override;
    void update() override;
    void onGui() override;
    std::string typeName() const override { return "SettingsPage"; }

    void open();
    void close();
    bool isOpen() const { return open_; }
    /// A key button waits for the key to bind.
    bool waitingForKey() const { return waitingFor_.has_value(); }
    /// The page's line under the buttons (why a key was refused, what was restored).
    const std::string& note() const { return note_; }

private:
    struct Layout {
        float left, width, rowHeight, gap, font;
        GuiRect row(int index) const;
    };
    Layout layout() const;
    void drawRows(const Layout& l);
    void drawKeyRows(const Layout& l, int firstRow);
    /// The analytics switch where the program has analytics; returns the next free row.
    int drawAnalyticsRow(const Layout& l, int row);
    /// A row "label  [-] value [+]"; returns -1, 0 or +1 for the button pressed.
    int stepper(const Layout& l, int row, const char* label, const std::string& value);
    bool toggleRow(const Layout& l, int row, const char* label, const std::string& value);
    void change(const GameSettings& next);
    void takeKey();
    void claimKeys(bool claimed);

    bool open_ = false;
    std::optional<BoundAction> waitingFor_;
    std::string note_;
    GuiStyle dim_, panel_, label_, button_, title_;
};

}  // namespace lr
