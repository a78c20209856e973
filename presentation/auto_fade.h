#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/render/material.h"

namespace lr {

/// The fading scene changer: it covers the screen with a colour over the fade-out time, loads
/// the target scene on the frame the cover is full, and uncovers over the fade-in time. It
/// survives scene loads; a call while a fade runs is ignored, so the first target is loaded.
///
/// The cover is drawn at the end of each frame, after the picture and the interface, with
/// `fadeMaterial`: unlit vertex colour, alpha blended, no depth test or write, no culling, no
/// fog. Fades count unscaled seconds, so a fade out of a paused game still ends.
class AutoFade : public Component {
public:
    /// The live changer; Instance() makes one (an object "AutoFade") when there is none.
    static AutoFade& Instance(Engine& engine);
    /// Null when none exists.
    static inline AutoFade* instance = nullptr;

    /// Fades to `aColor` over `aFadeOutTime` seconds, loads the scene named `name` (or at build
    /// position `index`), and fades back over `aFadeInTime`. Ignored while a fade runs. Times
    /// of 0 or less cover or uncover at once.
    static void LoadLevelByName(Engine& engine, std::string_view name, float aFadeOutTime,
                                float aFadeInTime, const glm::vec4& aColor);
    static void LoadLevelByIndex(Engine& engine, int index, float aFadeOutTime, float aFadeInTime,
                                 const glm::vec4& aColor);
    static bool IsFading();
    /// The game's own change of scene: to black and back, kSceneFadeSeconds each way.
    static constexpr float kSceneFadeSeconds = 0.35f;
    static void fadeToScene(Engine& engine, std::string_view name);

    Material fadeMaterial;
    std::string targetSceneName;
    int targetSceneIndex = 0;
    bool fading = false;
    /// The cover drawn in the last frame, 0 clear to 1 full (tests).
    float level = 0;

    std::string typeName() const override { return "AutoFade"; }
    void awake() override;
    void onDestroy() override;

private:
    void begin(float aFadeOutTime, float aFadeInTime, const glm::vec4& aColor);
    Routine Fade(float aFadeOutTime, float aFadeInTime, glm::vec4 aColor);
    void DrawQuad(const glm::vec4& aColor, float t);
    void loadTarget();
};

}  // namespace lr
