/*
 * Builds the droppable pick-ups and the look changer as complete objects, parked far behind the
 * track. The pick-up's kind picks its name, tag, mesh and material, while the physics set-up is
 * the same for every kind. Each one starts with a kinematic body, so gravity leaves it where it
 * was put until other code releases it.
 */
#include "content/track/pickup_builder.h"

#include <string>

#include "content/prefabs/rider_looks.h"
#include "content/track/run_art.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "progress/characterchange.h"
#include "runner/charactertrigger.h"
#include "runner/destroypower.h"
#include "runner/groundtrigger.h"

namespace lr {

namespace {

/// Where pick-ups wait: the spot the parking sensor sends them to.
constexpr glm::vec3 kParked{0, 50, -1000};
/// Pick-ups float at the rider's waist once they have landed.
constexpr float kPickupRadius = 1.6f;

// No default case, so a compiler that checks switches can point out a kind added to the enum but
// not here. The return after the switch covers values outside the enum.
const char* nameOf(PickupKind kind) {
    switch (kind) {
        case PickupKind::Booster:
            return "Rocket";
        case PickupKind::Magnet:
            return "MagnetPickup";
        case PickupKind::Double:
            return "DoubleCoins";
        case PickupKind::Key:
            return "KeyPickup";
        case PickupKind::Shield:
            return "Shield";  // the rider knows the shield by this name
    }
    return "";
}

// The tag is separate from the name: the shield goes untagged because it is known by its name
// instead.
const char* tagOf(PickupKind kind) {
    switch (kind) {
        case PickupKind::Booster:
            return "Booster";
        case PickupKind::Magnet:
            return "Magnet";
        case PickupKind::Double:
            return "Double";
        case PickupKind::Key:
            return "Key";
        case PickupKind::Shield:
            return "Untagged";
    }
    return "";
}

std::shared_ptr<const Mesh> meshOf(PickupKind kind) {
    switch (kind) {
        case PickupKind::Booster:
            return MeshBuilder::cone(0.9f, 2.6f, 12);
        case PickupKind::Magnet:
            return MeshBuilder::torus(1.0f, 0.35f, 16, 8);
        case PickupKind::Double:
            return MeshBuilder::cylinder(1.1f, 0.4f, 18);
        case PickupKind::Key:
            return MeshBuilder::roundedBox({0.6f, 2.2f, 0.6f}, 0.2f);
        case PickupKind::Shield:
            return MeshBuilder::sphere(1.2f, 14, 10);
    }
    return nullptr;
}

}  // namespace

GameObject& buildPickup(Engine& engine, PickupKind kind, int index) {
    const RunArt& art = RunArt::get();
    GameObject& pickup = engine.createObject(nameOf(kind));
    pickup.setTag(tagOf(kind));
    // Side by side, so parked pick-ups falling or resting together never overlap each other.
    const float x = static_cast<float>(static_cast<int>(kind) * 12 + index * 4);
    // Kinds stand 12 apart and copies 4 apart, wider than the 3.2 across of the outer trigger. A
    // Magnet with index 2 gets x = 12 + 8 = 20. Index 3 would share its spot with index 0 of the
    // next kind, so the spacing fits indices 0 to 2.
    pickup.transform().setPosition(kParked + glm::vec3(x, 0, 0));
    // The kind's enum value is also the index into the art's materials, so the enum and that array
    // must keep the same order.
    pickup.addComponent<MeshRenderer>(meshOf(kind), art.pickup[static_cast<int>(kind)]);
    auto& body = pickup.addComponent<Rigidbody>();
    // Frozen rotation keeps the pick-up from tumbling once its body is free to move.
    body.setConstraints(kFreezeRotation);
    body.setIsKinematic(true);
    auto& reach = pickup.addComponent<SphereCollider>();
    reach.setRadius(kPickupRadius);
    reach.setIsTrigger(true);
    // The sensor is a child, so it travels with the pick-up. It needs its own object to carry a
    // second, smaller trigger of radius 1.28 and the component that answers to it.
    GameObject& sensor = engine.createObject("Sensor");
    sensor.transform().setParent(&pickup.transform(), false);
    auto& touch = sensor.addComponent<SphereCollider>();
    touch.setRadius(kPickupRadius * 0.8f);
    touch.setIsTrigger(true);
    sensor.addComponent<Destroypower>();
    // Added last because it needs a reference to the sensor, which must exist by then.
    pickup.addComponent<Groundtrigger>().Resetobj = sensor;
    return pickup;
}

GameObject& buildLookChanger(Engine& engine) {
    const RunArt& art = RunArt::get();
    GameObject& changer = engine.createObject("LookChanger");
    changer.setTag("Changecharacter");
    // Parked at ground height, 50 below the row of droppable pick-ups.
    changer.transform().setPosition({0, 0, -1000});
    auto& shape = changer.addComponent<MeshRenderer>(
        MeshBuilder::roundedBox({2.2f, 2.2f, 2.2f}, 0.5f), art.lookChanger);
    shape.material().name = "Character2";
    auto& body = changer.addComponent<Rigidbody>();
    body.setConstraints(kFreezeRotation);
    body.setIsKinematic(true);
    // The collider matches the mesh's 2.2 size; change both together. Unlike the pick-ups'
    // colliders, it is not made a trigger here.
    changer.addComponent<BoxCollider>().setSize({2.2f, 2.2f, 2.2f});
    changer.addComponent<Charactertrigger>();
    auto& looks = changer.addComponent<Characterchange>();
    // The component's own array sets the count, so riderLookColours() must have at least that many
    // entries. Look i takes the shirt colour of entry i.
    for (std::size_t i = 0; i < looks.lookColours.size(); ++i)
        looks.lookColours[i] = riderLookColours()[i].shirt;
    return changer;
}

}  // namespace lr
