#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "platform/input/key.h"
#include "tests/content/menu_fixture.h"

namespace lr {

class Camera;
class GameObject;

/// The real "LevelEditor" scene on a phone-shaped screen, the opening glide over and the
/// inventory's panels in; the editor's shared lists start empty.
class EditorFixture : public MenuFixture {
protected:
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1920;

    EditorFixture();
    /// Loads the editor and waits until the camera has settled and the panels are in.
    void openEditor();
    /// Presses the interface button with that caption; fails the test when none shows.
    void press(const std::string& caption);
    /// Taps the piece button of `resource` on the shown panel and gives the piece made.
    GameObject* place(const std::string& resource);
    /// Escape: lets the selected piece go; then waits for the panels to come back.
    void deselect();
    /// The world Y of the named panel object.
    float panelY(const std::string& name);
    int livePieces() const;

    // A finger on the screen, one frame per call; pixels from the bottom-left.
    void step();
    void down(glm::vec2 at);
    void moveTo(glm::vec2 at);
    void up(glm::vec2 at);
    /// Moves a held finger from `from` to `to` over `frames` frames.
    void glide(glm::vec2 from, glm::vec2 to, int frames);
    /// Touches the piece where it stands and lifts: it is selected and the manipulator on it.
    void select(const GameObject& piece);
    /// Selects `piece`, drags it by `pixels` over a few frames and lets go.
    void dragBy(const GameObject& piece, glm::vec2 pixels);
    /// Presses and lifts a key, with Ctrl held when asked.
    void pressKey(Key key, bool ctrl = false);
    Camera& camera();
    glm::vec2 pixelOf(const glm::vec3& world);
};

}  // namespace lr
