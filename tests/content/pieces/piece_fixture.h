#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/engine.h"

namespace lr {

/// An engine with physics, a progress store in a fresh folder, the piece prefabs, the level
/// store, and stand-in editor, relay and play scenes (the play scene with its end markers).
class PieceFixture : public ::testing::Test {
protected:
    PieceFixture();
    ~PieceFixture() override;
    void frames(int n = 1);
    void goTo(const char* scene);

    Engine engine;

private:
    std::filesystem::path dir_;
};

}  // namespace lr
