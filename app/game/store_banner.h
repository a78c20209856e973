#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/ui/gui_style.h"

namespace lr {

class KeyValueStore;

/// A strip across the top of the screen that tells the player when progress is not being
/// saved ("Progress can't be saved: the disk is full") for as long as that lasts, and for a
/// while where a damaged progress file was moved. Each change is also printed on the terminal,
/// since the log file may sit on the very disk that refuses writes.
///
/// Lives on an object that survives scene loads; reads the engine's store every frame.
class StoreBanner : public Component {
public:
    /// How long the note about a moved-aside file stays up, in unscaled seconds.
    static constexpr float kNoticeSeconds = 12.0f;

    void start() override;
    void update() override;
    void onGui() override;

    /// What the strip shows now; empty when it is hidden.
    const std::string& shown() const { return shown_; }

private:
    std::string lineFor(const KeyValueStore& store) const;

    GuiStyle style_;
    std::string shown_;
    std::string printed_;
    bool noticePrinted_ = false;
    float noticeLeft_ = kNoticeSeconds;
};

}  // namespace lr
