#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>

#include "levels/level_parser.h"
#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"
#include "platform/store/store_system.h"

namespace lr {

/// An engine with a progress store in a fresh folder, the level store's object, the relay
/// scene, an editor scene and a play scene with its finish and end markers, and three stand-in
/// pieces ("Ramp", "Curve90", "circle") tagged as the real ones.
class LevelFixture : public ::testing::Test {
public:
    /// Where the play scene's "Endpoint" + i stands, and where its finish starts.
    static glm::vec3 endpoint(int i) { return {0, 0, 100.0f * static_cast<float>(i + 1)}; }
    static constexpr glm::vec3 kFinishStart{0, -50, 0};

protected:
    LevelFixture();
    ~LevelFixture() override;

    KeyValueStore& store() { return progressStore(engine); }
    LevelParser& parser() { return *LevelParser::mee; }
    void frames(int n = 1);
    /// Loads `scene` and runs the frames it takes.
    void goTo(std::string_view scene);
    /// Runs frames until the relay has gone on to the play scene (at most a second's worth).
    bool reachPlay();
    /// Places a stand-in piece as the editor would and lists it as placed.
    GameObject& place(const std::string& name, const glm::vec3& at, float rotz = 0);
    /// The names of the placed pieces, joined by " ".
    std::string placedNames() const;

    Engine engine;

private:
    std::filesystem::path dir_;
};

}  // namespace lr
