/*
 * Draws every piece in the table alone in the same scene and compares the pictures pixel by pixel.
 * Each picture must differ enough from the empty scene, which shows that the piece is visible, and
 * from every other picture, which shows that players can tell the pieces apart. Camera, light and
 * ground must stay the same throughout for the differences to mean anything.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/art/palette.h"
#include "content/pieces/piece_prefabs.h"
#include "content/pieces/piece_table.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "tests/platform/render/gl_fixture.h"

namespace lr {
namespace {

/// Each piece alone on a ground plane, seen from ahead and to the side as a player lays it.
/// The pictures go to $LR_SHOT_DIR as one sheet when it is set, so people can look at them.
class PieceDrawTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        // A skip or a failed assertion in the base SetUp only returns from that function, so it
        // has to be asked about here.
        if (IsSkipped() || HasFatalFailure()) return;
        registerPiecePrefabs(engine_.prefabs());
        GameObject& eye = engine_.createObject("Camera");
        eye.transform().setPosition({24, 16, -24});
        eye.transform().lookAt({0, 3, 3});
        camera_ = &eye.addComponent<Camera>();
        camera_->clearMode = ClearMode::SkyGradient;
        camera_->skyTop = {0.18f, 0.22f, 0.45f, 1};
        camera_->skyBottom = {0.95f, 0.62f, 0.45f, 1};
        camera_->fieldOfView = 50;
        engine_.createObject("Sun").transform().setEulerAngles({50, 30, 0});
        engine_.find("Sun")->addComponent<Light>();
        engine_.createObject("Plane003")
            .addComponent<MeshRenderer>(MeshBuilder::plane({60, 80}),
                                        Palette::material(PaletteColour::Asphalt));
    }

    Camera* camera_ = nullptr;
};

int changedPixels(const Image& a, const Image& b) {
    int changed = 0;
    // Pixels are paired by index, so both pictures need the same size. A distance of up to 24
    // counts as no change.
    for (std::size_t i = 0; i < a.pixels().size(); ++i)
        changed += channelDistance(a.pixels()[i], b.pixels()[i]) > 24 ? 1 : 0;
    return changed;
}

TEST_F(PieceDrawTest, EveryPieceIsSeenAndLooksLikeNoOther) {
    const Image empty = drawFrame();
    std::vector<Image> pictures;
    for (const pieces::PieceRow& row : pieces::kPieceTable) {
        GameObject* piece = engine_.instantiate(row.resource);
        ASSERT_NE(piece, nullptr);
        pictures.push_back(drawFrame());
        EXPECT_GT(changedPixels(pictures.back(), empty), kWidth * kHeight / 300)
            << row.resource << " is hardly seen";
        engine_.destroy(*piece);
        // Runs a frame without the piece, so that it is gone before the next one is placed.
        drawFrame();
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        for (std::size_t j = i + 1; j < pictures.size(); ++j) {
            // One picture was taken per row, so a picture's index is also its row in the table.
            EXPECT_GT(changedPixels(pictures[i], pictures[j]), kWidth * kHeight / 200)
                << pieces::kPieceTable[i].resource << " looks like "
                << pieces::kPieceTable[j].resource;
        }
    }
    const char* dir = std::getenv("LR_SHOT_DIR");
    if (!dir) return;
    constexpr int kAcross = 6;
    Image sheet(kWidth * kAcross, kHeight * 4);
    for (std::size_t n = 0; n < pictures.size(); ++n) {
        // Fills rows of six from the top left: picture 8 goes to column 2, row 1. Four rows hold
        // at most 24 pictures.
        const int ox = static_cast<int>(n % kAcross) * kWidth;
        const int oy = static_cast<int>(n / kAcross) * kHeight;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) sheet.at(ox + x, oy + y) = pictures[n].at(x, y);
        }
    }
    sheet.writePng(std::filesystem::path(dir) / "level_pieces.png", engine_.log());
}

}  // namespace
}  // namespace lr
