/*
 * Keeps the lists of joined cameras, drawables and lights, and turns them into sorted draw lists
 * for one camera at a time. gather() fixes the frame's camera order and light; build() then fills
 * the lists for the camera it is given, overwriting those of the call before, so they must be used
 * before the next build(). A drawable stores its own index in drawables_, which lets it join and
 * leave without a search, while the camera and light lists are searched.
 */
#include "platform/render/draw_collector.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/light.h"

namespace lr {

namespace {

struct Frustum {
    glm::vec4 planes[6];

    // Takes the planes from the rows of the matrix: a point is inside when -w <= x <= w, so row 3
    // plus row 0 tests the left side and row 3 minus row 0 the right, and likewise for y and z.
    // glm stores columns, hence m[column][row].
    explicit Frustum(const glm::mat4& m) {
        const auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
        planes[0] = row(3) + row(0);
        planes[1] = row(3) - row(0);
        planes[2] = row(3) + row(1);
        planes[3] = row(3) - row(1);
        planes[4] = row(3) + row(2);
        planes[5] = row(3) - row(2);
        // With unit normals the dot product in seesSphere() is a distance in world units and can
        // be compared with a radius; the floor keeps a degenerate matrix from dividing by zero.
        for (glm::vec4& p : planes) p /= std::max(glm::length(glm::vec3(p)), 1e-8f);
    }

    // The normals point inwards, so a sphere is rejected only when its centre lies more than a
    // radius behind one plane: with radius 3, a distance of -2 stays and -4 goes. Near a corner, a
    // sphere outside the view may still pass, which costs a draw but loses nothing.
    bool seesSphere(const glm::vec3& centre, float radius) const {
        for (const glm::vec4& p : planes) {
            if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
        }
        return true;
    }
};

// Length of the longest axis column: a mesh scaled by (1, 2, 3) gets its bounding radius tripled.
// Comparing squares leaves a single square root.
float largestScale(const glm::mat4& m) {
    return std::sqrt(std::max({glm::dot(glm::vec3(m[0]), glm::vec3(m[0])),
                               glm::dot(glm::vec3(m[1]), glm::vec3(m[1])),
                               glm::dot(glm::vec3(m[2]), glm::vec3(m[2]))}));
}

}  // namespace

namespace {

template <class T>
void join(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void leave(std::vector<T*>& list, T& item) {
    // Order kept: it breaks ties in the sorts, so the picture is the same every run.
    const auto it = std::find(list.begin(), list.end(), &item);
    if (it != list.end()) list.erase(it);
}

}  // namespace

void DrawCollector::add(Camera& camera) {
    join(joinedCameras_, camera);
}
void DrawCollector::remove(Camera& camera) {
    leave(joinedCameras_, camera);
    // cameras_ keeps raw pointers from the last gather(), so the camera has to go from there too,
    // not just from the joined list.
    leave(cameras_, camera);
}
// kNoSlot is the largest size_t, so a drawable that never joined fails the bounds test; comparing
// the pointer rejects a slot number that belongs to another drawable.
bool DrawCollector::holds(const Drawable& drawable) const {
    return drawable.collectorSlot_ < drawables_.size() &&
           drawables_[drawable.collectorSlot_] == &drawable;
}
void DrawCollector::add(Drawable& drawable) {
    if (holds(drawable)) return;
    drawable.collectorSlot_ = drawables_.size();
    drawables_.push_back(&drawable);
}
void DrawCollector::remove(Drawable& drawable) {
    if (!holds(drawable)) return;
    drawables_[drawable.collectorSlot_] = nullptr;
    drawable.collectorSlot_ = Drawable::kNoSlot;
    // Gaps are closed only once they fill more than half the list: with 10 slots the sixth gap
    // does it (12 > 10), the fifth does not.
    if (++gaps_ * 2 > drawables_.size()) closeGaps();
}
void DrawCollector::closeGaps() {
    // Order kept: it breaks ties in the sorts, so the picture is the same every run.
    std::erase(drawables_, nullptr);
    // Drawables behind a gap have moved down; with a stale index holds() would deny them and they
    // could no longer leave.
    for (std::size_t i = 0; i < drawables_.size(); ++i) drawables_[i]->collectorSlot_ = i;
    gaps_ = 0;
}
void DrawCollector::add(Light& light) {
    join(lights_, light);
}
void DrawCollector::remove(Light& light) {
    leave(lights_, light);
    // Until the next gather() there is then no light, even if others have joined.
    if (light_ == &light) light_ = nullptr;
}

void DrawCollector::gather() {
    cameras_.assign(joinedCameras_.begin(), joinedCameras_.end());
    // Insertion sort: stable like std::stable_sort, but without its scratch buffer, which
    // would be an allocation every frame; a scene has a handful of cameras.
    for (std::size_t i = 1; i < cameras_.size(); ++i) {
        // The strict comparison leaves equal depths in joining order: A at 1, B at 0 and C at 0
        // become B, C, A.
        for (std::size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j) {
            std::swap(cameras_[j], cameras_[j - 1]);
        }
    }
    light_ = lights_.empty() ? nullptr : lights_.front();
}

// The culled and per-layer counters are added to, not reset, so the caller passes stats that start
// at zero; the totals at the end are overwritten.
void DrawCollector::build(const Camera& camera, const CameraView& view, CameraStats& stats) {
    opaque_.clear();
    transparent_.clear();
    batches_.clear();
    const Frustum frustum(view.viewProjection);
    for (std::uint32_t order = 0; order < drawables_.size(); ++order) {
        const Drawable* d = drawables_[order];
        if (!d || !d->enabled()) continue;
        const Mesh* mesh = d->drawMesh();
        const Material* material = d->drawMaterial();
        if (!mesh || !material || mesh->indices().empty()) continue;
        const int layer = d->gameObject().layer();
        // The mask is tested before any matrix work, so an item both masked and out of view counts
        // as masked only. The layer also indexes drawnPerLayer, so it must lie in 0..31.
        if (!camera.seesLayer(layer)) {
            ++stats.culledByMask;
            continue;
        }
        // Applied right to left: mesh to object first, then object to world.
        const glm::mat4 model = d->transform().localToWorldMatrix() * d->meshToLocal();
        const glm::vec3 centre = glm::vec3(model * glm::vec4(mesh->boundsCentre(), 1.0f));
        if (!frustum.seesSphere(centre, mesh->boundingRadius() * largestScale(model))) {
            ++stats.culledByFrustum;
            continue;
        }
        const float depth = (view.view * glm::vec4(centre, 1.0f)).z;
        DrawItem item{mesh, material, d, model, depth, order};
        if (material->transparent()) {
            transparent_.push_back(item);
        } else {
            opaque_.push_back(item);
        }
        ++stats.drawnPerLayer[static_cast<std::size_t>(layer)];
    }

    // Opaque: grouped by material then mesh so each group is one instanced draw; near first
    // inside a group so early depth rejects more of the far ones.
    std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.material != b.material) return a.material < b.material;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.viewDepth != b.viewDepth) return a.viewDepth < b.viewDepth;
        return a.order < b.order;
    });
    for (std::size_t i = 0; i < opaque_.size(); ++i) {
        const DrawItem& it = opaque_[i];
        if (batches_.empty() || batches_.back().mesh != it.mesh ||
            batches_.back().material != it.material) {
            // Sorting has put equal pairs side by side, so a change of mesh or material starts a
            // new run: three items of one pair and then two of another give {first 0, count 3} and
            // {first 3, count 2}.
            batches_.push_back({it.mesh, it.material, static_cast<std::uint32_t>(i), 0});
        }
        ++batches_.back().count;
    }
    // Transparent: far to near, so each blends over what is behind it; equal depths keep the
    // scene's order, so the picture is the same every run.
    std::sort(transparent_.begin(), transparent_.end(), [](const DrawItem& a, const DrawItem& b) {
        // The material's offset outranks distance: an item with offset 0 at depth 5 is drawn
        // before one with offset 1 at depth 9.
        if (a.material->sortOffset != b.material->sortOffset) {
            return a.material->sortOffset < b.material->sortOffset;
        }
        if (a.viewDepth != b.viewDepth) return a.viewDepth > b.viewDepth;
        return a.order < b.order;
    });
    stats.transparent = static_cast<int>(transparent_.size());
    stats.drawn = static_cast<int>(opaque_.size() + transparent_.size());
    stats.batches = static_cast<int>(batches_.size());
}

}  // namespace lr
