#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "game/placed_pieces.h"
#include "platform/core/component.h"
#include "platform/physics/ray.h"

namespace lr {

class Camera;
class Input;

/// The editor's piece manipulator, on the object "RTControllers": a touch on a piece selects
/// and drags it over the ground, a touch on the ring ("RotatingPlane") turns it, the delete
/// square removes it, and a touch on the ground hands the finger to the camera scroll. The
/// manipulator follows the selected piece and waits far out of view otherwise. One live
/// instance per editor scene; main thread only.
class RTController : public Component {
public:
    /// The selectable pieces (the list lives in game/placed_pieces.h).
    static inline std::vector<Ref<GameObject>>& InventortList = PlacedPieces::InventortList;
    /// The selected piece: the editor shows the delete button while it is set.
    static inline Ref<GameObject> selectedObject;
    /// The piece the manipulator is on; it stays set when a touch deselects.
    static inline Ref<GameObject> highLightedObject;
    /// The piece found under the last touch.
    static inline Ref<GameObject> currentSelectedObject;
    /// The manipulator is shown on a piece.
    static inline bool ControllerOnScreen = false;
    static inline RTController* mee = nullptr;

    /// Where the manipulator waits while nothing is selected, and where it starts.
    static constexpr glm::vec3 kParked{-200.0f, 0.0f, -3.0f};
    static constexpr glm::vec3 kStartParked{-200.0f, 0.0f, 0.0f};
    /// The handle's and the ring's opacity while untouched and while held.
    static constexpr float kIdleAlpha = 0.3f;
    static constexpr float kHeldAlpha = 0.8f;
    /// Pieces are dragged only while the finger's world X lies strictly inside this band.
    static constexpr float kBand = 20.0f;
    /// How much wider than the piece the ring is, world units (a band of 4 each side).
    static constexpr float kRingMargin = 8.0f;
    /// The side of the square at the delete button's top-left that deletes, pixels.
    static constexpr float kDeleteSquare = 50.0f;

    bool rotating = false;
    bool translating = false;
    /// Degrees added to the pointer's angle round the manipulator while turning.
    float rotationOffset = 0;
    /// X and Z from the touched point to the piece while dragging.
    glm::vec2 grabOffset{0.0f};

    std::string typeName() const override { return "RTController"; }
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    /// Sends the manipulator out of view.
    void park();
    /// Whether a touch at `pixel` (from the bottom-left) falls in the strip along the bottom
    /// of a screen `height` pixels high that the editor ignores: below H - H / 1.05.
    static bool inIgnoredStrip(glm::vec2 pixel, int height);
    /// Whether a touch at `pixel` (from the bottom-left) on a screen `height` high lands in
    /// the delete square at the top-left corner of `closeBtnBox`.
    static bool inDeleteSquare(glm::vec2 pixel, int height);
    /// The angle of `pointer` round `centre` (both screen pixels from the bottom-left),
    /// degrees counter-clockwise from +X, -180 to 180.
    static float pointerAngle(glm::vec2 centre, glm::vec2 pointer);
    /// The offset a turn starts with: the piece's Z angle plus a whole turn less the start
    /// angle (-start angle when it is negative), so the piece keeps its angle at the touch.
    static float rotationOffsetFor(float startAngle, float pieceZAngle);
    /// The piece's Z angle while turning, for the pointer's angle (-180 to 180).
    static float turnedAngle(float pointerAngle, float offset);
    /// Removes the selected piece from the placed pieces and destroys it.
    void deleteSelected();

private:
    /// Gives every piece listed since the last frame its push-apart volume.
    void adoptPieces();
    /// Sizes the ring round the piece the manipulator is on.
    void fitRing();
    void release();
    void press(const Input& input);
    void grab(const RaycastHit& hit, glm::vec2 pointer);
    void handToCamera();
    void takeFromCamera();
    void turn(glm::vec2 pointer);
    void drag(glm::vec2 pointer);
    void setHandleAlpha(const char* part, float alpha);
    std::optional<Ray> rayThrough(glm::vec2 pointer) const;
    std::optional<glm::vec3> pointAtDepth(glm::vec2 pointer, float depth) const;
    std::optional<glm::vec2> screenPoint(const glm::vec3& world) const;
    bool isSelectable(const GameObject& object) const;

    std::size_t adopted_ = 0;
    Ref<GameObject> ringFittedTo_;
    glm::vec3 ringScale_{0.0f};
};

}  // namespace lr
