#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/tracked.h"
#include "platform/ui/gui_style.h"

namespace lr {

class Texture;

/// One piece the inventory can make: the prefab path, the object name and tag a placed copy
/// carries, its button number (-1: made only by name) and its icon path. The scene fills the
/// list from the game's piece table.
struct InventoryPiece {
    std::string resource;
    std::string name;
    std::string tag;
    int button = -1;
    std::string icon;
    /// What its button says; empty shows the resource name.
    std::string label;
};

/// The editor's supply of pieces: makes a piece ahead of the editor camera, lists it as placed
/// and selectable and selects it; slides the piece panels and the button bar in and out. One
/// live instance per editor scene (main thread only).
class Inventory : public Component {
public:
    static inline Inventory* mee = nullptr;
    /// Set while a piece is selected and while testing; the Test button hides while it is set.
    static inline bool IsTestingModeEnabled = false;

    /// What can be made, in button order first (set by the scene before start).
    std::vector<InventoryPiece> pieces;
    /// Finds an icon texture by path; unset or null leaves that style without a background.
    std::shared_ptr<const Texture> (*iconSource)(std::string_view path) = nullptr;
    std::array<std::shared_ptr<const Texture>, 30> pieceIcons{};
    std::array<GuiStyle, 30> gSty{};
    Ref<GameObject> buttonBar, jumpPanel, swipePanel, otherPanel;
    /// "Jump" (default), "Swipe" or "Other": the panel showPanels brings in.
    std::string selectedGroup = "Jump";
    std::string pressedButton;
    glm::vec3 lastPlacement{0.0f};

    /// The most pieces a level holds: more would slow the ride on a phone and the level text
    /// past what the level server takes.
    static constexpr int kMaxPieces = 200;
    /// How far ahead of its original a copy is placed, as far as one piece from the next.
    static constexpr float kDuplicateStep = 10.0f;
    /// The text the player sees when the level is full.
    static constexpr const char* kFullText =
        "This level holds 200 pieces, the most it can: delete one to add another";

    /// World Y of a panel in view and out of view.
    static constexpr float kShownY = 0.0f;
    static constexpr float kHiddenY = 1.5f;

    std::string typeName() const override { return "Inventory"; }
    void start() override;
    void onDestroy() override;

    /// Makes the piece of the button named `pressedButton` ("button0".."button19"); nothing
    /// for a name no button carries.
    void createFromButton();
    /// Makes the piece made from the prefab `name` (exact case) at (0, 0, camera Z + 50) the
    /// first time in the scene and camera Z + 60 after; lists it, selects it and puts the
    /// manipulator on it. Null, with nothing made, for a name outside the list.
    GameObject* createPiece(std::string_view name);
    /// Makes a copy of `original` (a placed piece) one step further along +Z, selected, and
    /// notes the step. Null, with the reason shown, when the level is full.
    GameObject* duplicatePiece(const GameObject& original);
    /// The placed pieces still standing.
    static int livePieceCount();
    /// Slides the three panels and the button bar out of view.
    void hidePanels();
    /// Slides the bar and the panel of `selectedGroup` in and the other two out; nothing in
    /// test mode.
    void showPanels();
    /// The piece made from `resource`, or null.
    const InventoryPiece* findPiece(std::string_view resource) const;

private:
    GameObject* findCamera() const;
    GameObject* make(const InventoryPiece& piece, const glm::vec3& position);
    bool refuseWhenFull();
};

}  // namespace lr
