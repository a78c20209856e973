#pragma once

namespace lr {

/// Something whose opacity can be faded (renderers, interface panels). Alpha is 0 (invisible)
/// to 1 (opaque); setters clamp to that range.
class AlphaTarget {
public:
    virtual ~AlphaTarget() = default;
    virtual float alpha() const = 0;
    virtual void setAlpha(float) = 0;
};

}  // namespace lr
