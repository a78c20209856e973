#include "editor/triggerchecking.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <limits>
#include <vector>

#include "editor/level_history.h"
#include "editor/main_view.h"
#include "editor/rt_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_time.h"
#include "platform/core/random.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/drawable.h"

namespace lr {

namespace {

/// The smallest box in `root`'s own space round every mesh drawn under it but its coins.
bool drawnBounds(GameObject& root, glm::vec3& low, glm::vec3& high) {
    std::vector<Drawable*> drawables;
    std::vector<Transform*> open{&root.transform()};
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        t->gameObject().getComponents(drawables);
        for (Transform* c : t->children()) open.push_back(c);
    }
    const glm::mat4 toRoot = root.transform().worldToLocalMatrix();
    low = glm::vec3(std::numeric_limits<float>::max());
    high = -low;
    bool any = false;
    for (const Drawable* d : drawables) {
        // Coins float well above and beyond a piece; a finger goes for the piece itself.
        if (d->gameObject().compareTag("Coin")) continue;
        const Mesh* mesh = d->drawMesh();
        if (!mesh) continue;
        const glm::mat4 m = toRoot * d->transform().localToWorldMatrix() * d->meshToLocal();
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 c{corner & 1 ? mesh->boundsMax().x : mesh->boundsMin().x,
                              corner & 2 ? mesh->boundsMax().y : mesh->boundsMin().y,
                              corner & 4 ? mesh->boundsMax().z : mesh->boundsMin().z};
            const glm::vec3 p = glm::vec3(m * glm::vec4(c, 1.0f));
            low = glm::min(low, p);
            high = glm::max(high, p);
            any = true;
        }
    }
    return any;
}

}  // namespace

void Triggerchecking::awake() {
    fitVolume();
}

void Triggerchecking::start() {
    manipulator_ = engine().find("RTControllers");
}

void Triggerchecking::fitVolume() {
    glm::vec3 low{-1.0f};
    glm::vec3 high{1.0f};
    if (!drawnBounds(gameObject(), low, high))
        log().write("Triggerchecking: " + gameObject().name() +
                    " draws nothing; its volume is a unit box");
    // A flat piece still needs a volume a finger can hit and a neighbour can touch; and the
    // volume stands a little proud of the piece's own faces, so a touch meets it before them.
    high.y = std::max(high.y, low.y + 1.0f);
    low -= glm::vec3(kPad);
    high += glm::vec3(kPad);
    auto& box = gameObject().addComponent<BoxCollider>();
    box.setIsTrigger(true);
    box.setCenter((low + high) * 0.5f);
    box.setSize(high - low);
    volume_ = &box;
}

bool Triggerchecking::selected() const {
    return RTController::selectedObject.get() == &gameObject();
}

void Triggerchecking::update() {
    if (MainView::nowinTestMode) {
        // The test ride gave the piece a body of its own; the rider must not meet the volume.
        body_.reset();
        if (volume_) volume_->setEnabled(false);
        return;
    }
    if (volume_ && !volume_->enabled()) volume_->setEnabled(true);
    holdBody(selected());
}

void Triggerchecking::holdBody(bool isSelected) {
    if (isSelected && !body_ && !gameObject().getComponent<Rigidbody>()) {
        auto& body = gameObject().addComponent<Rigidbody>();
        body.setIsKinematic(true);
        body.setUseGravity(false);
        body_ = &body;
    } else if (!isSelected && body_) {
        engine().destroy(*body_);
        body_.reset();
    }
}

void Triggerchecking::onTriggerEnter(Collider& other) {
    touched(other, false);
}

void Triggerchecking::onTriggerStay(Collider& other) {
    touched(other, true);
}

void Triggerchecking::touched(Collider& other, bool staying) {
    if (!selected() || MainView::nowinTestMode) return;
    const GameObject& object = other.gameObject();
    if (!object.compareTag("Obstacle") || (staying && object.name().empty())) return;
    hop();
}

void Triggerchecking::hop() {
    // One hop a physics step, however many of the obstacle's parts the piece overlaps.
    if (time().fixedTime == lastHopStep_) return;
    lastHopStep_ = time().fixedTime;
    Transform& t = transform();
    glm::vec3 p = t.position();
    lastChoice = random().range(1, 3);
    if (lastChoice == 1) {
        p.z += kHopForward;
    } else if (random().range(1, 3) == 1) {
        if (p.x < kBand) p.x += kHopSideways;
    } else if (p.x > -kBand) {
        p.x -= kHopSideways;
    }
    t.setPosition(p);
    if (GameObject* manipulator = manipulator_.get()) manipulator->transform().setPosition(p);
    // A hop belongs to the action that dropped the piece here; a drag still going on is
    // noted whole when the finger lifts.
    const RTController* controller = RTController::mee;
    const bool held = controller && (controller->translating || controller->rotating);
    if (LevelHistory::mee && !held) LevelHistory::mee->amend();
}

}  // namespace lr
