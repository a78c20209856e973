/*
 * Assembles level pieces out of child objects under a root: drawn shapes, solid boxes, trigger
 * volumes and rows of coins. A root comes first, and the other builders hang parts on it and
 * return them for further changes. Drawn parts carry their size in the transform's scale, while
 * triggers carry it in the collider. Meshes and materials come from the shared art set or from the
 * caller.
 */
#include "content/pieces/piece_parts.h"

#include <vector>

#include "content/pieces/piece_art.h"
#include "content/pieces/piece_table.h"
#include "editor/piece_blast.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/mesh_renderer.h"

namespace lr {

GameObject& PieceParts::root(std::string_view resource, std::string_view tag) {
    GameObject& piece = engine_.createObject(std::string(resource));
    piece.setTag(std::string(tag));
    return piece;
}

GameObject& PieceParts::shape(GameObject& piece, const std::string& name, const glm::vec3& at,
                              const glm::vec3& size, const std::shared_ptr<const Mesh>& mesh,
                              const std::shared_ptr<Material>& material) {
    GameObject& part = engine_.createObject(name);
    part.transform().setParent(&piece.transform(), false);
    part.transform().setLocalPosition(at);
    part.transform().setLocalScale(size);
    part.addComponent<MeshRenderer>(mesh, material);
    return part;
}

GameObject& PieceParts::solidBox(GameObject& piece, const std::string& name, std::string_view tag,
                                 int layer, const glm::vec3& at, const glm::vec3& size,
                                 const std::shared_ptr<Material>& material) {
    // The new collider is given no size of its own; `size` is on the part's transform.
    GameObject& part = shape(piece, name, at, size, PieceArt::get().box, material);
    part.setTag(std::string(tag));
    part.setLayer(layer);
    part.addComponent<BoxCollider>();
    return part;
}

// Call this after the part has its MeshRenderer: without one, or without a mesh on it, no collider
// is added.
void PieceParts::meshCollider(GameObject& part, bool convex) {
    const auto* drawn = part.getComponent<MeshRenderer>();
    if (!drawn || !drawn->mesh()) return;
    std::vector<glm::vec3> points;
    // The points keep the mesh's vertex order, since the indices passed below refer to them by
    // position.
    for (const Vertex& v : drawn->mesh()->vertices()) points.push_back(v.position);
    auto& collider = part.addComponent<MeshCollider>();
    collider.setConvex(convex);
    collider.setMesh(std::move(points), drawn->mesh()->indices());
}

GameObject& PieceParts::trigger(GameObject& piece, const std::string& name, std::string_view tag,
                                int layer, const glm::vec3& at, const glm::vec3& size) {
    GameObject& part = engine_.createObject(name);
    part.transform().setParent(&piece.transform(), false);
    part.transform().setLocalPosition(at);
    part.setTag(std::string(tag));
    part.setLayer(layer);
    // The size goes on the box and the transform's scale is left alone, so children hung under a
    // trigger are not stretched by it.
    auto& box = part.addComponent<BoxCollider>();
    box.setSize(size);
    box.setIsTrigger(true);
    return part;
}

void PieceParts::blast(GameObject& charge, GameObject& model) {
    const PieceArt& art = PieceArt::get();
    // Hung under the charge rather than the model, because the model is what gets hidden. It
    // starts inactive, waiting for the blast.
    GameObject& burst = shape(charge, "Burst", {0, 0, 0}, glm::vec3(0.5f), art.sphere, art.blast);
    burst.setActive(false);
    auto& blast = charge.addComponent<PieceBlast>();
    blast.riderLayer = pieces::kRiderLayer;
    blast.charge = model;
    blast.burst = burst;
}

void PieceParts::coins(GameObject& piece, const glm::vec3& from, const glm::vec3& to, int count) {
    const PieceArt& art = PieceArt::get();
    for (int i = 0; i < count; ++i) {
        // Five coins sit at t = 0, 0.25, 0.5, 0.75 and 1. A single coin stays at `from`, which
        // also avoids dividing by zero; a count of zero or less makes none.
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        GameObject& coin = shape(piece, "Coin", from + (to - from) * t, {1.8f, 1.8f, 1.8f},
                                 art.coin, art.coinGold);
        coin.transform().setLocalEulerAngles({90, 0, 0});
        coin.setTag(std::string(pieces::kCoin));
        coin.setLayer(pieces::kGroundLayer);
        // A trigger lets the rider pass through the coin.
        coin.addComponent<BoxCollider>().setIsTrigger(true);
    }
}

}  // namespace lr
