#pragma once

#include <string>

#include "tests/content/menu_fixture.h"

namespace lr {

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
};

}  // namespace lr
