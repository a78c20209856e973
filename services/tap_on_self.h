#pragma once

namespace lr {

class Component;

/// Whether the pointer went down this frame over the collider of `component`'s own object,
/// seen from the camera tagged "MainCamera". False while an interstitial covers the game, or
/// when the scene has no such camera, physics or input.
bool tappedOnSelf(const Component& component);

}  // namespace lr
