#pragma once

namespace lr {

class SceneRegistry;

/// A small scene that exercises the renderer: a lit box, a text mesh, a sprite, a
/// see-through object, a row of batched coins, and a placeholder for an interface button.
/// Opened with --scene RenderTest; the renderer's tests and --bench-frames use it.
inline constexpr const char* kRenderTestSceneName = "RenderTest";

/// Object names the tests look up.
inline constexpr const char* kRenderTestCamera = "Main Camera";
inline constexpr const char* kRenderTestBox = "Box";
inline constexpr const char* kRenderTestText = "Title";
inline constexpr const char* kRenderTestSprite = "Star";
inline constexpr const char* kRenderTestGlass = "Glass";
/// An empty object the interface pass puts its button on.
inline constexpr const char* kRenderTestButton = "TestButton";
/// The box sits on a layer of its own, so a culling mask can leave it out alone.
inline constexpr int kRenderTestBoxLayer = 5;
/// Coins sharing one mesh and material.
inline constexpr int kRenderTestCoins = 12;

void registerRenderTestScene(SceneRegistry& scenes);

}  // namespace lr
