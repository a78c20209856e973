#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/gl_handle.h"
#include "platform/render/gl_mesh.h"
#include "platform/render/gl_scene_program.h"
#include "platform/render/gl_shader_program.h"
#include "platform/render/gl_texture.h"
#include "platform/render/mesh_form.h"
#include "platform/render/render_system.h"

namespace lr {

class Window;
class Light;
struct Material;

/// Draws with OpenGL 3.3 core into the Window's context (or GLES 3.0 with the same shader
/// bodies). Meshes and textures are uploaded on first use and again when their version changes.
/// A scene's copies stay while the mesh or texture lives, drawn or not, so a ride never
/// uploads the same thing twice; they leave when it is gone or with the scene. The renderer swaps
/// the window's buffers in present(); the Window must outlive it.
class GlRenderer : public RenderSystem {
public:
    GlRenderer(Engine& engine, Window& window, GlslDialect dialect = GlslDialect::Desktop330);
    ~GlRenderer() override;

    /// False when the shaders did not build (the log says why); it then draws nothing.
    bool ready() const { return ready_; }

    glm::ivec2 surfacePixels() const override;
    bool readPixels(Image& out) override;
    /// GL errors seen so far (each is also logged, the first few in full).
    int glErrors() const { return glErrors_; }
    /// Meshes and textures held on the GPU now. For benchmarks that look for leaks.
    std::size_t uploadedMeshes() const { return meshes_.size(); }
    std::size_t uploadedTextures() const { return textures_.size(); }

    void endFrame() override;
    void present() override;
    void sceneLoaded() override;

protected:
    void beginDrawing() override;
    void finishScene() override;
    void drawCamera(const Camera& camera, const CameraView& view,
                    const DrawCollector& lists) override;
    void drawQuad(const glm::vec4& colour) override;

private:
    /// What a GPU copy was made from: while it lives, the copy is kept. A mesh or texture no
    /// shared_ptr owns (one a test made on the stack) has nothing to watch; its copy goes
    /// after some seconds undrawn instead.
    struct Source {
        std::weak_ptr<const void> owner;
        bool watched = false;

        template <class T>
        static Source of(const T& thing) {
            std::weak_ptr<const T> owner = thing.weak_from_this();
            return {owner, !owner.expired()};
        }
        /// The copy can go: its mesh or texture is gone, or is unwatched and went undrawn.
        bool spent(std::uint64_t lastUsed, std::uint64_t frame) const;
    };
    struct CachedMesh {
        GlMesh gl;
        std::uint32_t version = 0;
        std::uint64_t lastUsed = 0;
        Source source;
    };
    struct CachedTexture {
        GlTexture2D gl;
        std::uint32_t version = 0;
        std::uint64_t lastUsed = 0;
        Source source;
    };

    /// The mesh on the GPU in `form`, each form kept apart under the mesh's id.
    const GlMesh& gpuMesh(const Mesh& mesh, MeshForm form);
    GLuint gpuTexture(const Texture& texture);
    void uploadInstances();
    void setCameraOnPrograms(const Camera& camera, const CameraView& view, const Light* light);
    void applyMaterial(const Material& material);
    void useProgram(GlSceneProgram& program);
    void drawItems(const Mesh& mesh, const Material& material, std::size_t first,
                   std::size_t count);
    void drawScreenQuad(const glm::vec4& bottom, const glm::vec4& top, bool depthTested = false);
    void drawSky(const Camera& camera);
    void checkErrors(const char* where);
    void purgeUnused();
    /// Uploads what the scene's mesh renderers would draw, a few objects a frame, whether they
    /// are switched on, in view or neither: a power-up's ring or a rare pick-up first shown
    /// minutes into a ride then takes nothing from the heap and costs the frame no upload.
    void prepareMeshRenderers();
    /// Frees what the scene before the last load drew and the new one has not, once the new
    /// one has drawn a few frames, and hands the heap it leaves back to the system.
    void releaseLastScene();
    /// Binds a target of `pixels` for a scene drawn below full size, making it when the size
    /// changed; false (drawing then goes to the window) when the driver refuses one.
    bool bindSmallTarget(glm::ivec2 pixels);

    Window& window_;
    std::vector<GlSceneProgram> programs_;  ///< by SceneShading::index()
    GlShaderProgram screen_;
    GlShaderProgram stretch_;  ///< lays a scene drawn below full size over the window
    bool ready_ = false;
    GLint screenBottom_ = -1, screenTop_ = -1;

    GlVertexArray screenVao_;
    GlBuffer screenCorners_;
    GlBuffer instances_;
    std::size_t instanceCapacity_ = 0;
    std::vector<glm::mat4> instanceData_;

    std::unordered_map<std::uint64_t, CachedMesh> meshes_;
    std::unordered_map<std::uint64_t, CachedTexture> textures_;
    std::uint64_t frame_ = 0;
    std::size_t nextPreparedObject_ = 0;  ///< the next of the engine's objects to prepare
    std::uint64_t loadedAtFrame_ = 0;
    bool releasePending_ = false;
    const Material* currentMaterial_ = nullptr;
    const GlSceneProgram* currentProgram_ = nullptr;
    // The camera pass being drawn: programs take it on first use (setCamera's serial).
    std::uint64_t cameraSerial_ = 0;
    CameraView cameraView_;
    SceneLight cameraLight_;
    Fog cameraFog_;
    int glErrors_ = 0;

    struct SmallTarget {
        GLuint framebuffer = 0;
        GlTexture colour;
        GLuint depth = 0;
        glm::ivec2 pixels{0, 0};
        bool bound = false;
        ~SmallTarget();
    };
    SmallTarget small_;
};

}  // namespace lr
