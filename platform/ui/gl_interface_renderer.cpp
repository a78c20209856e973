/*
 * Wraps ImGui's OpenGL3 backend and caches GPU copies of textures by id. A frame goes through
 * newFrame, then textureName for the pictures shown, then draw; a frame counter stamps each use so
 * that idle copies can be dropped.
 */
#include "platform/ui/gl_interface_renderer.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include "platform/render/texture.h"

namespace lr {

GlInterfaceRenderer::GlInterfaceRenderer(const char* glslVersion)
    : ok_(ImGui_ImplOpenGL3_Init(glslVersion)) {}

GlInterfaceRenderer::~GlInterfaceRenderer() {
    if (ok_) ImGui_ImplOpenGL3_Shutdown();
}

void GlInterfaceRenderer::newFrame() {
    ++frame_;
    if (ok_) ImGui_ImplOpenGL3_NewFrame();
}

std::uintptr_t GlInterfaceRenderer::textureName(const Texture& texture) {
    auto it = textures_.find(texture.id());
    if (it == textures_.end()) {
        it = textures_.emplace(texture.id(), Cached{GlTexture2D(texture), texture.version(), 0})
                 .first;
    } else if (it->second.version != texture.version()) {
        it->second.gl.upload(texture);
        it->second.version = texture.version();
    }
    it->second.lastUsed = frame_;
    return it->second.gl.id();
}

void GlInterfaceRenderer::draw() {
    if (ok_) ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // Comes after drawing, since the draw data may still refer to cached GL names.
    purgeUnused();
}

void GlInterfaceRenderer::purgeUnused() {
    // Menus come and go; their pictures should not stay on the GPU for the whole run.
    if (frame_ % 60 != 0) return;
    // With a check every 60 frames, a texture last used on frame 10 is kept at frame 300 (290 old)
    // and dropped at 360 (350 old).
    std::erase_if(textures_,
                  [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
}

}  // namespace lr
