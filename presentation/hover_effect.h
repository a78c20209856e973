#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/render/texture.h"

namespace lr {

/// Shows `HoverTexture` on the object's material while the pointer is over it and
/// `NormalTexxture` once it leaves; an unset texture leaves the material as it is.
class HoverEffect : public Component {
public:
    std::shared_ptr<const Texture> HoverTexture;
    std::shared_ptr<const Texture> NormalTexxture;

    std::string typeName() const override { return "HoverEffect"; }
    void onMouseEnter() override;
    void onMouseExit() override;

private:
    void show(const std::shared_ptr<const Texture>& texture);
};

}  // namespace lr
