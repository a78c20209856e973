/*
 * Lets the pointer select, move, turn and delete pieces in the level editor. A press casts a ray
 * and either hands the finger to the camera or grabs a piece or one of its handles; while it is
 * held, update calls turn or drag each frame, and the release records the result in the history.
 * highLightedObject outlives a press, so the handles know which piece they act on, whereas
 * selectedObject is cleared and chosen anew by each press that gets past the button checks. The
 * controller's own transform follows the piece and is parked away when nothing is held by it.
 */
#include "editor/rt_controller.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "editor/editor_touch.h"
#include "editor/grid_snap.h"
#include "editor/level_history.h"
#include "editor/main_view.h"
#include "editor/rt_camera_controller.h"
#include "editor/triggerchecking.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "presentation/camera_tap.h"

namespace lr {

namespace {

/// What a touch may land on that hands the finger to the camera: the ground, the crash
/// marker and the finish.
bool isScrollSurface(const GameObject& object) {
    const std::string& name = object.name();
    return name == "Plane003" || name == "Crash" || name == "LevelCompTrigger";
}

}  // namespace

void RTController::awake() {
    transform().setPosition(kStartParked);
}

void RTController::start() {
    mee = this;
}

void RTController::onDestroy() {
    if (mee == this) mee = nullptr;
}

bool RTController::inIgnoredStrip(glm::vec2 pixel, int height) {
    const auto h = static_cast<float>(height);
    // Pixels count from the bottom, so this is a thin strip along the lower edge: at a height of
    // 1050 it covers y below 50.
    return pixel.y < h - h / 1.05f;
}

bool RTController::inDeleteSquare(glm::vec2 pixel, int height) {
    const GuiRect& box = MainView::closeBtnBox;
    // The box is measured from the top and the pixel from the bottom, so y is flipped first: at
    // height 1000, y 950 is 50 from the top. Only the box's corner is used; the side is
    // kDeleteSquare.
    const float fromTop = static_cast<float>(height) - pixel.y;
    return pixel.x >= box.x && pixel.x <= box.x + kDeleteSquare && fromTop >= box.y &&
           fromTop <= box.y + kDeleteSquare;
}

float RTController::pointerAngle(glm::vec2 centre, glm::vec2 pointer) {
    const glm::vec2 d = pointer - centre;
    // Degrees from -180 to 180, with 0 to the right of the centre and positive angles above it.
    return std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
}

// Chosen so that turnedAngle gives the piece's own angle at the start of the hold, plus a full
// turn. With the pointer at 30 and the piece at 90 the offset is 420, and 30 + 420 is 450, the
// same as 90. With the pointer at -30 the offset is 120, and 330 + 120 is 450 again.
float RTController::rotationOffsetFor(float startAngle, float pieceZAngle) {
    return (startAngle < 0 ? -startAngle : 360.0f - startAngle) + pieceZAngle;
}

float RTController::turnedAngle(float angle, float offset) {
    return (angle < 0 ? angle + 360.0f : angle) + offset;
}

void RTController::park() {
    transform().setPosition(kParked);
}

void RTController::adoptPieces() {
    if (adopted_ > InventortList.size()) adopted_ = 0;  // the list was cleared for a new level
    // adopted_ counts the entries already looked at, so each frame visits only new ones: after 12,
    // a list of 14 has just two left to check.
    for (; adopted_ < InventortList.size(); ++adopted_) {
        GameObject* piece = InventortList[adopted_].get();
        if (piece && !piece->getComponent<Triggerchecking>())
            piece->addComponent<Triggerchecking>();
    }
}

void RTController::fitRing() {
    GameObject* piece = highLightedObject.get();
    // Noted before the checks below, so a piece that cannot be fitted is not tried again each
    // frame until the highlight changes.
    ringFittedTo_ = piece;
    GameObject* ring = engine().find("RotatingPlane");
    const Triggerchecking* check = piece ? piece->getComponent<Triggerchecking>() : nullptr;
    if (!ring || !check || !check->volume()) return;
    // The scene's scale is read once, while ringScale_ is still zero. Reading it again later would
    // take an earlier fit for the smallest size, and the ring could never shrink back.
    if (ringScale_.x == 0) ringScale_ = ring->transform().localScale();
    // Round the piece with a band a finger can find on every side, never smaller than the
    // scene made it.
    const glm::vec3 size = check->volume()->size() * piece->transform().lossyScale();
    // The longer side sets both axes, so the ring keeps the same width all round.
    const float across = std::max({ringScale_.x, size.x + kRingMargin, size.z + kRingMargin});
    ring->transform().setLocalScale({across, ringScale_.y, across});
}

void RTController::update() {
    adoptPieces();
    if (highLightedObject.get() != ringFittedTo_.get()) fitRing();
    if (MainView::nowinTestMode) {
        park();
        ControllerOnScreen = false;
        return;
    }
    const Input* input = engine().system<Input>();
    if (!input) return;
    // Comes before the press, so when both fall in one frame the old hold is closed and recorded
    // before a new one begins.
    if (input->pointerReleased()) release();
    if (input->pointerPressed()) {
        if (inIgnoredStrip(input->pointerPosition(), input->screenSize().y)) return;
        press(*input);
    }
    if (rotating) turn(input->pointerPosition());
    if (translating) drag(input->pointerPosition());
    if ((rotating || translating) && !selectedObject) {
        // The piece went (deleted by a key, or undone) while the finger held it.
        park();
        rotating = translating = false;
        ControllerOnScreen = false;
        handToCamera();
    }
}

void RTController::release() {
    // One record for a whole hold, not one per frame; a release with nothing held records nothing.
    if ((rotating || translating) && LevelHistory::mee) LevelHistory::mee->record();
    rotating = translating = false;
    setHandleAlpha("TranslatingPlane", kIdleAlpha);
    setHandleAlpha("RotatingPlane", kIdleAlpha);
}

void RTController::press(const Input& input) {
    const glm::vec2 pointer = input.pointerPosition();
    const int height = input.screenSize().y;
    // Has to run before selectedObject is reset below, because the piece to delete is the one left
    // selected by an earlier press.
    if (inDeleteSquare(pointer, height)) {
        park();
        deleteSelected();
    } else if (touchOnInterfaceButton(pointer, height, MainView::closeBtnBox)) {
        // The buttons drawn over the scene (undo, duplicate, the panels) take their own
        // touches; a press on one must not let the selected piece go under the finger.
        return;
    }
    currentSelectedObject.reset();
    selectedObject.reset();
    const std::optional<Ray> ray = rayThrough(pointer);
    PhysicsWorld* world = engine().system<PhysicsWorld>();
    const std::optional<RaycastHit> hit = ray && world ? world->raycast(*ray) : std::nullopt;
    // The handles are not taken for pieces unless they are in InventortList, so pressing one
    // leaves highLightedObject on the piece it belongs to.
    if (hit && isSelectable(*hit->gameObject)) {
        currentSelectedObject = hit->gameObject;
        highLightedObject = hit->gameObject;
        selectedObject = hit->gameObject;
    }
    if (!hit || isScrollSurface(*hit->gameObject)) {
        park();
        ControllerOnScreen = rotating = translating = false;
        handToCamera();
        return;
    }
    takeFromCamera();
    grab(*hit, pointer);
}

void RTController::grab(const RaycastHit& hit, glm::vec2 pointer) {
    GameObject* piece = highLightedObject.get();
    if (piece && hit.gameObject->name() == "RotatingPlane") {
        // press cleared the selection when the ray met the ring, so the highlighted piece is
        // selected again for turn to work on.
        selectedObject = piece;
        setHandleAlpha("RotatingPlane", kHeldAlpha);
        const std::optional<glm::vec2> centre = screenPoint(transform().position());
        const float start = centre ? pointerAngle(*centre, pointer) : 0.0f;
        rotationOffset = rotationOffsetFor(start, piece->transform().eulerAngles().z);
        ControllerOnScreen = rotating = true;
        return;
    }
    if (piece && (hit.gameObject == piece || hit.gameObject->name() == "TranslatingPlane")) {
        selectedObject = piece;
        const Camera* camera = CameraTap::mainCamera(engine());
        const glm::vec3 p = piece->transform().position();
        // drag builds its depth from the same sum, so the offset taken here fits the points found
        // there. For a piece at height 0 it is simply the camera's height.
        const float depth = p.y + (camera ? camera->transform().position().y : 0.0f);
        const glm::vec3 point = pointAtDepth(pointer, depth).value_or(p);
        // Keeps the piece from jumping to centre itself under the finger: a piece at x 5 grabbed
        // at x 3 has offset 2, so a pointer at 4 puts it at 6 before snapping. The second
        // component holds Z. If no point is found, the piece's own position is used and the offset
        // is zero.
        grabOffset = {p.x - point.x, p.z - point.z};
        translating = true;
        transform().setRotation(piece->transform().rotation());
        setHandleAlpha("TranslatingPlane", kHeldAlpha);
        ControllerOnScreen = true;
        return;
    }
    // The ray met something that is neither the piece nor a handle, so a controller still showing
    // is put away and the finger goes back to the camera.
    if (ControllerOnScreen) {
        park();
        ControllerOnScreen = rotating = translating = false;
        handToCamera();
    }
}

void RTController::turn(glm::vec2 pointer) {
    GameObject* piece = selectedObject.get();
    const std::optional<glm::vec2> centre = screenPoint(transform().position());
    if (!piece || !centre) return;
    // Worked out afresh from the start of the hold, not added up frame by frame, so slow turns are
    // not lost to snapping.
    const float angle =
        GridSnap::angle(turnedAngle(pointerAngle(*centre, pointer), rotationOffset));
    transform().setEulerAngles({0, 0, angle});
    piece->transform().setEulerAngles({0, 0, angle});
}

void RTController::drag(glm::vec2 pointer) {
    GameObject* piece = selectedObject.get();
    const Camera* camera = CameraTap::mainCamera(engine());
    if (!piece || !camera) return;
    const float depth = piece->transform().position().y + camera->transform().position().y;
    const std::optional<glm::vec3> point = pointAtDepth(pointer, depth);
    // Tests the point under the finger, before the offset and the snap. Outside the band the piece
    // stays where it last was; written this way round, the test also rejects a NaN.
    if (!point || !(point->x > -kBand && point->x < kBand)) return;
    const glm::vec3 at{point->x + grabOffset.x, 0.0f, point->z + grabOffset.y};
    piece->transform().setPosition(GridSnap::position(at));
    transform().setPosition(piece->transform().position());
}

void RTController::deleteSelected() {
    GameObject* piece = selectedObject.get();
    if (!piece) return;
    // The list entry goes first, while the pointer still names a live object, and the history is
    // recorded only after the piece is out of the list.
    std::erase_if(MainView::allobjs,
                  [piece](const Ref<GameObject>& r) { return r.get() == piece; });
    engine().destroy(*piece);
    selectedObject.reset();
    if (LevelHistory::mee) LevelHistory::mee->record();
}

void RTController::handToCamera() {
    if (RTCameraController::me) RTCameraController::me->setScrollEnabled(true);
}

void RTController::takeFromCamera() {
    if (RTCameraController::me) RTCameraController::me->setScrollEnabled(false);
}

void RTController::setHandleAlpha(const char* part, float alpha) {
    GameObject* object = engine().find(part);
    if (!object) return;
    if (Drawable* drawable = object->getComponent<Drawable>()) drawable->setAlpha(alpha);
}

std::optional<Ray> RTController::rayThrough(glm::vec2 pointer) const {
    return CameraTap::rayThrough(engine(), pointer);
}

// Finds the point on the pointer's ray that lies at the given depth, measured along the camera's
// forward direction and not along the ray itself. With the ray starting at the eye, a depth of 30
// and a cosine of 0.6, it lies 50 units along the ray.
std::optional<glm::vec3> RTController::pointAtDepth(glm::vec2 pointer, float depth) const {
    const Camera* camera = CameraTap::mainCamera(engine());
    const std::optional<Ray> ray = rayThrough(pointer);
    if (!camera || !ray) return std::nullopt;
    const glm::vec3 eye = camera->transform().position();
    const glm::vec3 forward = camera->transform().forward();
    const glm::vec3 dir = glm::normalize(ray->direction);
    const float along = glm::dot(dir, forward);
    // A ray at right angles to the view, or pointing backwards, has no usable point, and dividing
    // by a value near zero would throw the result far away.
    if (along <= 1e-6f) return std::nullopt;
    const float t = (depth - glm::dot(ray->origin - eye, forward)) / along;
    return ray->origin + dir * t;
}

std::optional<glm::vec2> RTController::screenPoint(const glm::vec3& world) const {
    const Camera* camera = CameraTap::mainCamera(engine());
    const Input* input = engine().system<Input>();
    if (!camera || !input) return std::nullopt;
    const glm::vec3 p = camera->worldToScreenPoint(world, input->screenSize());
    return glm::vec2(p.x, p.y);
}

bool RTController::isSelectable(const GameObject& object) const {
    // Compares by identity, so two pieces with the same name stay distinct and an empty reference
    // never matches.
    return std::any_of(InventortList.begin(), InventortList.end(),
                       [&](const Ref<GameObject>& r) { return r.get() == &object; });
}

}  // namespace lr
