#pragma once

#include "platform/ui/gui_rect.h"

namespace lr {

class SceneRegistry;

/// A small scene that exercises the renderer: a lit box, a text mesh, a sprite, a
/// see-through object, rows of batched coins, and an interface button that retitles the
/// scene when pressed. Opened with --scene RenderTest; the renderer's tests and
/// --bench-frames use it.
inline constexpr const char* kRenderTestSceneName = "RenderTest";

/// Object names the tests look up.
inline constexpr const char* kRenderTestCamera = "Main Camera";
inline constexpr const char* kRenderTestBox = "Box";
inline constexpr const char* kRenderTestText = "Title";
inline constexpr const char* kRenderTestSprite = "Star";
inline constexpr const char* kRenderTestGlass = "Glass";
/// The object whose onGui() draws the button.
inline constexpr const char* kRenderTestButton = "TestButton";
inline constexpr const char* kRenderTestButtonLabel = "PRESS";
/// The title's text after the first press of the button.
inline constexpr const char* kRenderTestPressedTitle = "PRESSED 1";
/// The box sits on a layer of its own, so a culling mask can leave it out alone.
inline constexpr int kRenderTestBoxLayer = 5;
/// Coins sharing one mesh and material.
inline constexpr int kRenderTestCoins = 12;

/// The button's rectangle on a screen of that size: centred near the bottom edge, pixels from
/// the top-left.
GuiRect renderTestButtonRect(int screenWidth, int screenHeight);

void registerRenderTestScene(SceneRegistry& scenes);

}  // namespace lr
