#pragma once

#include <cstddef>
#include <glm/mat4x4.hpp>
#include <memory>

#include "platform/core/alpha_target.h"
#include "platform/core/component.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace lr {

class RenderSystem;

/// Base of every component the renderers draw (MeshRenderer, TextMesh, SpriteRenderer). It
/// supplies a mesh, a material and a matrix from the mesh to the object's transform; the
/// object's layer decides which cameras see it. Disabled or inactive, it is not drawn.
/// A subclass that overrides onEnable(), onDisable() or onDestroy() calls this class's too:
/// they join and leave the render system.
class Drawable : public Component, public AlphaTarget {
public:
    /// The mesh to draw this frame, or null for nothing. Owned by the drawable or shared.
    virtual const Mesh* drawMesh() const = 0;
    /// Mesh space to the object's local space (a sprite's size, a text's anchor offset).
    virtual glm::mat4 meshToLocal() const { return glm::mat4(1.0f); }

    /// The material drawn; null draws nothing.
    const Material* drawMaterial() const { return material_.get(); }
    /// Shares `material` with whoever else holds it (renderers sharing one batch together).
    void setSharedMaterial(std::shared_ptr<Material> material);
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    /// This renderer's own material: the shared one is copied the first time it is asked for,
    /// so changing it changes this renderer alone (a fade, a tint).
    Material& material();

    /// The material colour's alpha. setAlpha on a renderer with no material does nothing.
    float alpha() const override;
    void setAlpha(float alpha) override;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    std::string typeName() const override { return "Drawable"; }

protected:
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;

private:
    friend class DrawCollector;
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    RenderSystem* renderer_ = nullptr;
    std::size_t collectorSlot_ = kNoSlot;  ///< its place in the draw collector's list
};

}  // namespace lr
