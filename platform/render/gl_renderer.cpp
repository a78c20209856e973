#include "platform/render/gl_renderer.h"

#include <malloc.h>

#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_form.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/window.h"

namespace lr {

namespace {
// Textures and meshes no shared_ptr owns leave the GPU when nobody drew them for this many
// frames; those that are owned stay as long as their owners do.
constexpr std::uint64_t kUnusedFrames = 300;
constexpr int kErrorsLoggedInFull = 5;
// Frames a new scene draws before what only the last one used is freed: anything both share
// has been drawn again by then, so nothing is uploaded twice.
constexpr std::uint64_t kFramesBeforeRelease = 3;
// Objects looked at per frame for meshes to upload ahead of their first showing: a scene of
// 7,000 objects is gone through in about two seconds, for a few microseconds a frame.
constexpr std::size_t kObjectsPreparedPerFrame = 64;
}  // namespace

GlRenderer::GlRenderer(Engine& engine, Window& window, GlslDialect dialect)
    : RenderSystem(engine),
      window_(window),
      screen_(dialect, kScreenVertexShader, kScreenFragmentShader, "screen", engine.log()),
      stretch_(dialect, kStretchVertexShader, kStretchFragmentShader, "stretch", engine.log()),
      screenVao_(makeGlVertexArray()),
      screenCorners_(makeGlBuffer()),
      instances_(makeGlBuffer()) {
    programs_.reserve(SceneShading::kCount);
    ready_ = screen_.valid() && stretch_.valid();
    for (int i = 0; i < SceneShading::kCount; ++i) {
        programs_.emplace_back(dialect, SceneShading::fromIndex(i), engine.log());
        ready_ = ready_ && programs_.back().valid();
    }
    screenBottom_ = screen_.uniform("uBottom");
    screenTop_ = screen_.uniform("uTop");

    const float corners[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
    glBindVertexArray(screenVao_.id());
    glBindBuffer(GL_ARRAY_BUFFER, screenCorners_.id());
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);

    // Triangles face where cross(b - a, c - a) points. In a left-handed world seen through a
    // left-handed projection those come out clockwise on screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    checkErrors("start-up");
    if (!ready()) engine.log().write("GlRenderer: shaders failed; nothing will be drawn");
}

GlRenderer::~GlRenderer() = default;

glm::ivec2 GlRenderer::surfacePixels() const {
    return window_.drawableSize();
}

GlRenderer::SmallTarget::~SmallTarget() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (depth) glDeleteRenderbuffers(1, &depth);
}

bool GlRenderer::bindSmallTarget(glm::ivec2 pixels) {
    if (small_.pixels != pixels || !small_.framebuffer) {
        if (!small_.framebuffer) glGenFramebuffers(1, &small_.framebuffer);
        if (!small_.depth) glGenRenderbuffers(1, &small_.depth);
        if (!small_.colour) small_.colour = makeGlTexture();
        glBindTexture(GL_TEXTURE_2D, small_.colour.id());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.x, pixels.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Stretched, the edge pixels must not blend in the opposite edge's.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindRenderbuffer(GL_RENDERBUFFER, small_.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, pixels.x, pixels.y);
        glBindFramebuffer(GL_FRAMEBUFFER, small_.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               small_.colour.id(), 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  small_.depth);
        small_.pixels = pixels;
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            engine().log().write("GlRenderer: no off-screen target; the 3D view stays full size");
            setSceneScale(1.0f);
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, small_.framebuffer);
    return true;
}

void GlRenderer::beginDrawing() {
    ++frame_;
    currentMaterial_ = nullptr;
    currentProgram_ = nullptr;
    const glm::ivec2 s = surfacePixels();
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    const glm::ivec2 scene = scenePixels();
    small_.bound = scene != s && bindSmallTarget(scene);
    if (small_.bound) {
        // The window itself is not cleared: the stretched view covers every pixel of it, and
        // a software GL pays for each clear as a fill of the whole buffer.
        glViewport(0, 0, scene.x, scene.y);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, s.x, s.y);
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::finishScene() {
    if (!small_.bound) return;
    const glm::ivec2 s = surfacePixels();
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, s.x, s.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glUseProgram(stretch_.id());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, small_.colour.id());
    glBindVertexArray(screenVao_.id());
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    currentMaterial_ = nullptr;
    currentProgram_ = nullptr;
    small_.bound = false;
    checkErrors("stretching the 3D view");
}

void GlRenderer::drawCamera(const Camera& camera, const CameraView& view,
                            const DrawCollector& lists) {
    if (!ready()) return;
    const glm::ivec4 vp = view.viewport;
    glViewport(vp.x, vp.y, vp.z, vp.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.z, vp.w);
    glDepthMask(GL_TRUE);
    switch (camera.clearMode) {
        case ClearMode::SkyColour: {
            const glm::vec4& c = camera.backgroundColour;
            glClearColor(c.r, c.g, c.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case ClearMode::SkyGradient:
            // The gradient itself is drawn after the opaque items, where they left gaps.
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case ClearMode::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case ClearMode::Nothing:
            break;
    }

    setCameraOnPrograms(camera, view, lists.light());

    instanceData_.clear();
    for (const DrawItem& it : lists.opaque()) instanceData_.push_back(it.model);
    for (const DrawItem& it : lists.transparent()) instanceData_.push_back(it.model);
    uploadInstances();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const DrawBatch& b : lists.batches()) drawItems(*b.mesh, *b.material, b.first, b.count);
    if (camera.clearMode == ClearMode::SkyGradient) drawSky(camera);

    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);  // see-through things must not hide what is drawn after them
    const std::size_t base = lists.opaque().size();
    for (std::size_t i = 0; i < lists.transparent().size(); ++i) {
        const DrawItem& it = lists.transparent()[i];
        drawItems(*it.mesh, *it.material, base + i, 1);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void GlRenderer::uploadInstances() {
    const std::size_t bytes = instanceData_.size() * sizeof(glm::mat4);
    glBindBuffer(GL_ARRAY_BUFFER, instances_.id());
    if (bytes > instanceCapacity_) {
        instanceCapacity_ = std::max<std::size_t>(bytes * 2, 64 * sizeof(glm::mat4));
    }
    // Orphan the old storage so a second camera does not wait for the first one's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
                 GL_STREAM_DRAW);
    if (bytes)
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instanceData_.data());
}

void GlRenderer::setCameraOnPrograms(const Camera& camera, const CameraView& view,
                                     const Light* light) {
    SceneLight sun;  // with no Light in the scene: a soft default from above
    sun.direction = light ? light->direction() : glm::normalize(glm::vec3(0.3f, -1, 0.5f));
    if (light) {
        sun.colour = light->colour * light->intensity;
        sun.ambient = light->ambient;
    }
    ++cameraSerial_;
    cameraView_ = view;
    cameraLight_ = sun;
    cameraFog_ = camera.fog;
    currentProgram_ = nullptr;
    currentMaterial_ = nullptr;
}

void GlRenderer::useProgram(GlSceneProgram& program) {
    if (currentProgram_ == &program) return;
    program.use();
    if (program.cameraSerial() != cameraSerial_) {
        program.setCamera(cameraView_, cameraLight_, cameraFog_, cameraSerial_);
    }
    currentProgram_ = &program;
    currentMaterial_ = nullptr;  // uniforms belong to each program
}

void GlRenderer::applyMaterial(const Material& m) {
    GlSceneProgram& program = programs_[static_cast<std::size_t>(SceneShading::of(m).index())];
    if (currentMaterial_ == &m && currentProgram_ == &program) return;
    useProgram(program);
    currentMaterial_ = &m;
    program.setMaterial(m);
    if (program.textured()) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, gpuTexture(*m.mainTexture));
    }
    if (drawsBackFacesUnculled(m)) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
    if (m.depthTest) {
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
}

void GlRenderer::drawItems(const Mesh& mesh, const Material& material, std::size_t first,
                           std::size_t count) {
    applyMaterial(material);
    const GlMesh& gl = gpuMesh(mesh, meshFormFor(material, mesh));
    gl.bind(instances_.id(), first);
    glDrawElementsInstanced(GL_TRIANGLES, gl.indexCount(), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
}

void GlRenderer::drawScreenQuad(const glm::vec4& bottom, const glm::vec4& top, bool depthTested) {
    glUseProgram(screen_.id());
    glUniform4fv(screenBottom_, 1, glm::value_ptr(bottom));
    glUniform4fv(screenTop_, 1, glm::value_ptr(top));
    if (depthTested) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDisable(GL_CULL_FACE);
    glBindVertexArray(screenVao_.id());
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
    currentMaterial_ = nullptr;
    currentProgram_ = nullptr;
}

void GlRenderer::drawSky(const Camera& camera) {
    // Pixels are shaded only where no opaque item is nearer than the far plane: under
    // llvmpipe that halves the sky's cost when the road fills the lower half.
    glDepthMask(GL_FALSE);
    drawScreenQuad(camera.skyBottom, camera.skyTop, true);
    glDepthMask(GL_TRUE);
}

void GlRenderer::drawQuad(const glm::vec4& colour) {
    if (!ready()) return;
    const glm::ivec2 s = surfacePixels();
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, s.x, s.y);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    drawScreenQuad(colour, colour);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

const GlMesh& GlRenderer::gpuMesh(const Mesh& mesh, MeshForm form) {
    const std::uint64_t key = mesh.id() << 2 | static_cast<std::uint64_t>(form);
    auto found = meshes_.find(key);
    const auto upload = [&] {
        return form == MeshForm::AsIs ? GlMesh(mesh) : GlMesh(meshInForm(mesh, form));
    };
    if (found == meshes_.end()) {
        found = meshes_.emplace(key, CachedMesh{upload(), mesh.version(), frame_, Source::of(mesh)})
                    .first;
    } else if (found->second.version != mesh.version()) {
        if (form == MeshForm::AsIs) {
            found->second.gl.upload(mesh);
        } else {
            found->second.gl.upload(meshInForm(mesh, form));
        }
        found->second.version = mesh.version();
    }
    found->second.lastUsed = frame_;
    return found->second.gl;
}

GLuint GlRenderer::gpuTexture(const Texture& texture) {
    auto found = textures_.find(texture.id());
    if (found == textures_.end()) {
        found = textures_
                    .emplace(texture.id(), CachedTexture{GlTexture2D(texture), texture.version(),
                                                         frame_, Source::of(texture)})
                    .first;
    } else if (found->second.version != texture.version()) {
        found->second.gl.upload(texture);
        found->second.version = texture.version();
    }
    found->second.lastUsed = frame_;
    return found->second.gl.id();
}

bool GlRenderer::Source::spent(std::uint64_t lastUsed, std::uint64_t frame) const {
    return watched ? owner.expired() : lastUsed + kUnusedFrames < frame;
}

// A copy freed while its mesh lives would be uploaded again the next time the mesh comes into
// view (a ramp seen once a minute), with a hitch and heap taken mid-ride each time.
void GlRenderer::purgeUnused() {
    if (frame_ % 60 != 0) return;
    std::erase_if(meshes_,
                  [&](const auto& e) { return e.second.source.spent(e.second.lastUsed, frame_); });
    std::erase_if(textures_,
                  [&](const auto& e) { return e.second.source.spent(e.second.lastUsed, frame_); });
}

bool GlRenderer::readPixels(Image& out) {
    const glm::ivec2 s = surfacePixels();
    if (s.x <= 0 || s.y <= 0) return false;
    out.reset(s.x, s.y);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, s.x, s.y, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    out.flipVertically();
    checkErrors("readPixels");
    return true;
}

void GlRenderer::prepareMeshRenderers() {
    // The scene's first frames draw what is in view; the rest waits until they are shown.
    if (!ready() || frame_ < loadedAtFrame_ + kFramesBeforeRelease) return;
    const auto& objects = engine().objects();
    const std::size_t count = std::min(kObjectsPreparedPerFrame, objects.size());
    for (std::size_t n = 0; n < count; ++n) {
        if (nextPreparedObject_ >= objects.size()) nextPreparedObject_ = 0;
        const GameObject& object = *objects[nextPreparedObject_++];
        if (object.isDestroyed()) continue;
        const MeshRenderer* r = object.getComponent<MeshRenderer>();
        const Mesh* mesh = r ? r->drawMesh() : nullptr;
        const Material* material = r ? r->drawMaterial() : nullptr;
        if (!mesh || !material || mesh->indices().empty()) continue;
        const GlSceneProgram& program =
            programs_[static_cast<std::size_t>(SceneShading::of(*material).index())];
        if (program.textured() && material->mainTexture) gpuTexture(*material->mainTexture);
        gpuMesh(*mesh, meshFormFor(*material, *mesh));
    }
}

void GlRenderer::endFrame() {
    checkErrors("frame");
    prepareMeshRenderers();
    purgeUnused();
    releaseLastScene();
}

void GlRenderer::sceneLoaded() {
    loadedAtFrame_ = frame_;
    releasePending_ = true;
}

void GlRenderer::releaseLastScene() {
    if (!releasePending_ || frame_ < loadedAtFrame_ + kFramesBeforeRelease) return;
    releasePending_ = false;
    std::erase_if(meshes_, [&](const auto& e) { return e.second.lastUsed <= loadedAtFrame_; });
    std::erase_if(textures_, [&](const auto& e) { return e.second.lastUsed <= loadedAtFrame_; });
    // The driver keeps a scene's vertex, texture and command storage on the heap; once it is
    // freed, the memory goes back to the system, or every scene would leave its high-water
    // mark behind in the process.
    malloc_trim(0);
}

void GlRenderer::present() {
    window_.swap();
}

void GlRenderer::checkErrors(const char* where) {
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        if (++glErrors_ <= kErrorsLoggedInFull) {
            engine().log().write("GlRenderer: GL error 0x" + [&] {
                char hex[16];
                std::snprintf(hex, sizeof hex, "%04x", e);
                return std::string(hex);
            }() + " during " + where);
        }
    }
}

}  // namespace lr
