#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "content/track/piece_layout.h"
#include "platform/core/tracked.h"

namespace lr {

class Engine;
class GameObject;
class Mesh;
struct Material;

/// Builds one track piece from its layout: the road with its lanes, kerbs and a skyline, and
/// every item as the objects the rider's rules react to (tags, names and layers).
class PieceBuilder {
public:
    static constexpr float kPieceLength = 261.0f;

    explicit PieceBuilder(Engine& engine) : engine_(engine) {}

    /// The piece's root, at the origin; the track moves it into place.
    GameObject& build(const PieceLayout& layout, const std::string& name);
    /// The sky coin rows built by the last build() (booster pieces carry them).
    std::vector<Ref<GameObject>>& skyRows() { return skyRows_; }
    /// Adds a row of coins in the sky over the whole piece, for the booster flight.
    void addSkyCoins(GameObject& piece);

    /// Dresses `length` metres of open street from `root`'s origin along +z as every piece
    /// is dressed (lane lines, kerbs, pavements, a skyline), drawn only: the run-up before
    /// the first piece, so the run opens on the same street it goes on along.
    void dressStreet(GameObject& root, float length, int seed);

    /// The x of each lane.
    static float laneX(int lane);

private:
    void buildRoad(GameObject& piece, const PieceLayout& layout);
    void buildLaneLines(GameObject& piece, const PieceLayout& layout, float length);
    void buildKerbs(GameObject& piece, float length);
    void buildSkyline(GameObject& piece, int seed, float length);
    void buildItem(GameObject& piece, const PieceItem& item);
    void buildBlock(GameObject& piece, const PieceItem& item, int lane, bool bus);
    void buildBarrier(GameObject& piece, const PieceItem& item, int lane, bool hard);
    void buildRamp(GameObject& piece, const PieceItem& item, int lane);
    void buildCrossing(GameObject& piece, const PieceItem& item, const char* name, float height);
    void buildCoins(GameObject& piece, const PieceItem& item, int lane);
    void buildCoinArc(GameObject& piece, const PieceItem& item, int lane);
    void buildGapTrigger(GameObject& piece, const PieceItem& item, int lane);
    void buildPit(GameObject& piece, const PieceItem& item, int lane);
    void buildSavePoint(GameObject& piece, const PieceItem& item);
    void buildTruck(GameObject& piece, const PieceItem& item, int lane);
    void buildHump(GameObject& piece, const PieceItem& item);
    void buildHopper(GameObject& piece, const PieceItem& item);

    GameObject& child(GameObject& parent, const std::string& name, const glm::vec3& at);
    GameObject& coin(GameObject& parent, const glm::vec3& at);
    void visual(GameObject& object, const std::shared_ptr<const Mesh>& mesh,
                const std::shared_ptr<Material>& material, const glm::vec3& size,
                const glm::vec3& offset = glm::vec3(0.0f));

    Engine& engine_;
    std::vector<Ref<GameObject>> skyRows_;
};

}  // namespace lr
