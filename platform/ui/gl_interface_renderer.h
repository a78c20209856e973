#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/render/gl_texture.h"

namespace lr {

class Texture;

/// ImGui's OpenGL3 backend for the lifetime of this object, plus GPU copies of the game's
/// textures the interface draws. Made with a GL context current and the interface's ImGui
/// context current; destroyed the same way, before the GL context goes.
class GlInterfaceRenderer {
public:
    /// `glslVersion` is the shaders' first line: "#version 330 core", or "#version 300 es".
    explicit GlInterfaceRenderer(const char* glslVersion);
    ~GlInterfaceRenderer();
    GlInterfaceRenderer(const GlInterfaceRenderer&) = delete;
    GlInterfaceRenderer& operator=(const GlInterfaceRenderer&) = delete;

    bool ok() const { return ok_; }
    /// Before each ImGui frame (makes the font texture on first use).
    void newFrame();
    /// The GL name to draw `texture` with: uploaded on first use and again when its pixels
    /// change, freed a few seconds after the interface last drew it.
    std::uintptr_t textureName(const Texture& texture);
    /// Draws the ImGui frame just rendered over the current framebuffer.
    void draw();

private:
    static constexpr std::uint64_t kKeepFrames = 300;
    struct Cached {
        GlTexture2D gl;
        std::uint32_t version = 0;
        std::uint64_t lastUsed = 0;
    };
    void purgeUnused();

    bool ok_ = false;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::uint64_t, Cached> textures_;
};

}  // namespace lr
