/*
 * Pairs a shared mesh with a material so that drawing code can ask for the geometry through
 * drawMesh().
 */
#pragma once

#include <memory>

#include "platform/render/drawable.h"

namespace lr {

/// Draws a shared mesh with a material at its object's transform.
class MeshRenderer : public Drawable {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material) {
        mesh_ = std::move(mesh);
        setSharedMaterial(std::move(material));
    }

    void setMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }

    // The pointer is borrowed from mesh_ and is null while no mesh is set; setMesh() may free the
    // old mesh, so don't hold on to it.
    const Mesh* drawMesh() const override { return mesh_.get(); }
    std::string typeName() const override { return "MeshRenderer"; }

private:
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace lr
