#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/ui/gui_style.h"

namespace lr {

/// The pause screen of a ridden level ("pauseScreen"), opened by the play-area display's pause
/// button over a frozen game. Resume lets the game run again; Home goes to `homeScene`.
class LevelPauseScreen : public Component {
public:
    static constexpr const char* kResumeCaption = "RESUME";
    static constexpr const char* kHomeCaption = "HOME";

    std::string homeScene = "Menu";
    std::function<void()> home;  ///< empty: load `homeScene`
    GuiStyle titleStyle = GuiStyle::label();
    GuiStyle buttonStyle = GuiStyle::button();

    std::string typeName() const override { return "LevelPauseScreen"; }
    void onGui() override;

    /// Hides the screen and sets the time scale back to 1.
    void Resume();
};

}  // namespace lr
