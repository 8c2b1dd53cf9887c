#include "mine/FOWImageEffect.h"
#include "mine/FOWRevealer.h"
#include "mine/MineGenerator.h"
#include "mine/TileFlags.h"
#include "mine/TileType_ENUM.h"
#include "mine/fog/FogFixture.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Png.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/art/ArtLibrary.h"
#include "scenes/FogOfWarBuilder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace lodestar {
namespace {

// A generated mine under its fog, with a tunnel dug by hand and the miner's flashlight at its end, drawn
// by the software renderer at 1280 x 720. Set LODESTAR_FOG_PICTURE to a file name to keep the picture.
class FogPicture : public FogFixture {
protected:
    FogPicture() : FogFixture(true, 1280, 720) {}

    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("lodestar-fog-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        Paths::SetDataDir(dir_);
        Random::InitState(16);
        world.renderer().SetKeepFrames(true);
    }
    void TearDown() override {
        FogFixture::TearDown();
        Paths::Reset();
        std::filesystem::remove_all(dir_);
    }

    // The sum of the red, green and blue of the pixels of a cell (its middle half, away from edges).
    long CellBrightness(const TileSystem& ts, int row, int column) {
        const Bitmap& frame = world.renderer().lastFrame();
        Vector3 c = camera->WorldToScreenPoint(ts.WorldPositionFromTileIndex(row, column));
        long sum = 0;
        for (int dy = -8; dy < 8; ++dy)
            for (int dx = -8; dx < 8; ++dx) {
                Color32 p = frame.GetPixel(static_cast<int>(c.x) + dx, frame.height() - 1 - static_cast<int>(c.y) + dy);
                sum += p.r + p.g + p.b;
            }
        return sum;
    }

    std::filesystem::path dir_;
    Camera* camera = nullptr;
};

TEST_F(FogPicture, TheMineIsDarkWhereNothingWasRevealedAndClearAroundTheFlashlight) {
    // This test generates by itself, without the waits.
    LoadingSceneMine mine = BuildLoadingMine(Moon, 1, [](LoadingSceneMine& m) { m.mineGenerator->loading = true; });
    MineGenerator& generator = *mine.mineGenerator;
    generator.GenerateMineWithoutWaits();
    TileSystem& ts = *generator.mineTS;

    // Dig down from the surface at column 30, then right along a row.
    const int column = 30;
    int row = generator.boundaryWidth_top;
    while (row < ts.RowCount() &&
           (ts.GetTile(row, column) == nullptr ||
            TileFlags::GetTileType(ts.GetTile(row, column)->userFlags) == static_cast<int>(TileType_ENUM::SkySurface)))
        ++row;
    const int tunnelRow = row + 12, tunnelEnd = column + 16;
    auto dig = [&](int r, int c) {
        ts.EraseTile(r, c);
        mine.fogOfWar->SetRevealedIndexFromTileIndex(c, r + 1, 255);
    };
    for (int r = row; r <= tunnelRow; ++r) dig(r, column);
    for (int c = column; c <= tunnelEnd; ++c) dig(tunnelRow, c);

    // The miner with a flashlight of level 4 (radius 3) at the tunnel's end.
    GameObject* miner = GameObject::Create("Miner");
    Vector3 end = ts.WorldPositionFromTileIndex(tunnelRow, tunnelEnd);
    miner->transform()->SetPosition(end - Vector3(0, 0.5f, 0.1f));
    miner->AddComponent<SpriteRenderer>()->sprite = ArtLibrary::Find("miner/default/idle0");
    miner->AddComponent<FOWRevealer>()->range = Vector2(3, 3);

    // A level-like view: 32 pixels a cell, looking at the tunnel's corner.
    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    camera = eye->AddComponent<Camera>();
    float distance = 720.0f / 32.0f * 0.5f / Mathf::Tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
    Vector3 corner = ts.WorldPositionFromTileIndex(tunnelRow - 3, column + 8);
    eye->transform()->SetPosition(Vector3(corner.x, corner.y, -distance));
    FogOfWarBuilder::AddDisplay(*camera);

    // A second of play: a few recomputations, the light blended in.
    for (int frame = 0; frame < 60; ++frame) {
        engine.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (const char* keep = std::getenv("LODESTAR_FOG_PICTURE")) WritePng(keep, world.renderer().lastFrame());

    const long lit = CellBrightness(ts, tunnelRow, tunnelEnd - 1);
    const long explored = CellBrightness(ts, tunnelRow, column + 4);
    const long hidden = CellBrightness(ts, tunnelRow + 4, column + 8);
    // The same cells without the fog.
    eye->GetComponent<FOWImageEffect>()->SetEnabled(false);
    engine.Step();
    const long litBare = CellBrightness(ts, tunnelRow, tunnelEnd - 1);
    const long exploredBare = CellBrightness(ts, tunnelRow, column + 4);
    const long hiddenBare = CellBrightness(ts, tunnelRow + 4, column + 8);
    EXPECT_NEAR(static_cast<double>(lit) / litBare, 1.0, 0.02) << "clear around the flashlight";
    EXPECT_NEAR(static_cast<double>(explored) / exploredBare, 0.2, 0.02) << "the explored colour along the tunnel";
    EXPECT_NEAR(static_cast<double>(hidden) / hiddenBare, 0.05, 0.02) << "dark where nothing was revealed";
}

}  // namespace
}  // namespace lodestar
