#pragma once

#include <filesystem>

#include "platform/core/engine_system.h"
#include "platform/render/image.h"

namespace lr {

class Engine;
class RenderSystem;

/// --screenshot FILE --at SECONDS: writes the first frame drawn at or after that game time,
/// once the running scene has settled, as a PNG. The picture is read back after the interface
/// and fades are on it and before it is shown. Add it after the renderer and the interface
/// systems; the renderer must outlive it.
class ScreenshotTaker : public EngineSystem {
public:
    /// A scene is built at the end of the frame that loads it; its first frame runs Start()
    /// and draws, and this many frames of it must be drawn before the shot, so what Start()
    /// and the first Update() move is in place.
    static constexpr int kSettleFrames = 2;

    ScreenshotTaker(Engine& engine, RenderSystem& renderer, std::filesystem::path file,
                    double atGameSeconds);

    void sceneLoaded() override { framesInScene_ = 0; }
    void endFrame() override;

    /// The attempt has been made (written or failed); the program may stop.
    bool done() const { return done_; }
    bool written() const { return written_; }
    const Image& image() const { return image_; }

private:
    Engine& engine_;
    RenderSystem& renderer_;
    std::filesystem::path file_;
    double at_;
    Image image_;
    int framesInScene_ = -1;  ///< -1 until the first scene is built
    bool done_ = false;
    bool written_ = false;
};

}  // namespace lr
