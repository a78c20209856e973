#pragma once

namespace lr {

/// Something whose opacity can be faded (renderers, interface panels). Alpha is 0 (invisible)
/// to 1 (opaque); setters clamp to that range.
class AlphaTarget {
public:
    virtual ~AlphaTarget() = default;
    /// The opacity now, 0 (clear) to 1 (opaque).
    virtual float alpha() const = 0;
    /// Sets the opacity; the tweens pass values in 0..1, each frame of a fade.
    virtual void setAlpha(float) = 0;
};

}  // namespace lr
