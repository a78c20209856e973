#pragma once

namespace lr {

class GameObject;

/// A backend the engine drives each frame (physics, input, tweens, drawing, sound, the
/// interface pass). Systems are added once, after the engine is made, and torn down in the
/// reverse order. The engine core knows nothing of what they do.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    /// Start of a frame, before any component runs: poll the window, apply injected input.
    virtual void beginFrame() {}
    /// After every component's fixedUpdate(), once per fixed step: step the world and
    /// deliver contacts.
    virtual void fixedStep(float /*dt*/) {}
    /// After update(), delayed calls and routines: tweens, sound bookkeeping.
    virtual void afterUpdate() {}
    /// After lateUpdate(): draw the frame.
    virtual void render() {}
    /// The interface pass: call Engine::runGuiPass() as many times as the backend needs.
    virtual void interfacePass() {}
    /// After end-of-frame routines, before destroys and loads are applied. The frame's picture
    /// is complete here (scene, interface, fades): read it back now, before present().
    virtual void endFrame() {}
    /// After every system's endFrame(): show the finished picture (swap buffers).
    virtual void present() {}
    /// An object is about to be freed (its components have had onDestroy()).
    virtual void objectDestroyed(GameObject& /*object*/) {}
    /// A new scene has been built and is about to run its first frame.
    virtual void sceneLoaded() {}
};

}  // namespace lr
