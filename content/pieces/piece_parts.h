#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>

namespace lr {

class Engine;
class GameObject;
class Mesh;
struct Material;

/// The building blocks of the level pieces: drawn parts, solid and trigger volumes, coins. A
/// part hangs under its piece at a local position; sizes are world units at scale 1.
class PieceParts {
public:
    explicit PieceParts(Engine& engine) : engine_(engine) {}

    /// An empty root carrying the piece's resource name and tag.
    GameObject& root(std::string_view resource, std::string_view tag);
    /// A drawn part, `size` the mesh's scale; no collider.
    GameObject& shape(GameObject& piece, const std::string& name, const glm::vec3& at,
                      const glm::vec3& size, const std::shared_ptr<const Mesh>& mesh,
                      const std::shared_ptr<Material>& material);
    /// A drawn box that is also solid, with its tag and layer.
    GameObject& solidBox(GameObject& piece, const std::string& name, std::string_view tag,
                         int layer, const glm::vec3& at, const glm::vec3& size,
                         const std::shared_ptr<Material>& material);
    /// Gives a drawn part a collider of its own mesh: the hull (convex) or the triangles.
    void meshCollider(GameObject& part, bool convex);
    /// An invisible trigger box with its tag and layer.
    GameObject& trigger(GameObject& piece, const std::string& name, std::string_view tag, int layer,
                        const glm::vec3& at, const glm::vec3& size);
    /// Makes `charge` (a trigger) blow up when the rider enters it: `model` (its drawn parts)
    /// is hidden and a burst swells in its place.
    void blast(GameObject& charge, GameObject& model);
    /// `count` coins from `from` to `to`, evenly spaced.
    void coins(GameObject& piece, const glm::vec3& from, const glm::vec3& to, int count);

private:
    Engine& engine_;
};

}  // namespace lr
