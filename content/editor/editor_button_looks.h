#pragma once

#include <memory>

#include "platform/render/image.h"

namespace lr {

class Texture;

/// The editor's buttons that must stand out from the grey tools: the mode buttons in strong
/// colours and the delete button as a red tile with a white cross, drawn by code.
namespace editor_looks {

/// A button face: `colour` at the top shading a little darker toward the bottom.
std::shared_ptr<const Texture> face(Rgba8 colour);
/// A red tile with a white cross: the delete button.
std::shared_ptr<const Texture> deleteIcon();

/// Green for riding, orange for going back to building.
inline constexpr Rgba8 kTestGreen{46, 170, 80, 255};
inline constexpr Rgba8 kEditOrange{235, 130, 30, 255};

}  // namespace editor_looks
}  // namespace lr
