#pragma once

namespace lr {

/// Something whose opacity can be read and set: a renderer's material, a sprite, a text mesh.
/// Fades act on every component of an object (and its children) that implements this, so the
/// tween service needs no knowledge of how each one draws.
class AlphaTarget {
public:
    virtual ~AlphaTarget() = default;
    /// Opacity, 0 (invisible) to 1 (opaque).
    virtual float alpha() const = 0;
    virtual void setAlpha(float) = 0;
};

}  // namespace lr
