#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/PresentationTestEngine.h"
#include "platform/render/Renderer.h"
#include "platform/tilemap/Brush.h"
#include "platform/tilemap/TileSystem.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lodestar {
namespace {

// A tile layer of one painted cell filling the view: hiding the cell's look leaves the background,
// showing it again brings the tile back in the next frame.
TEST(RenderTileLook, AHiddenCellIsNotDrawnAndComesBackWhenShown) {
    PresentationTestEngine world(true, 64, 64);
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = Color(0.0f, 0.0f, 1.0f, 1.0f);
    camera->clearFlags = CameraClearFlags::SolidColor;
    const float distance = 0.25f / std::tan(30.0f * 3.14159265f / 180.0f);
    cameraObject->transform()->SetPosition(Vector3(0.5f, -0.5f, -distance));
    auto* layer = GameObject::Create("Layer")->AddComponent<TileSystem>();
    layer->CreateSystem(1, 1, 1, 1, 1, 30, 30);
    Brush brush;
    brush.look = "moon/ground1#0";
    layer->PaintTile(0, 0, &brush);
    auto centre = [&] { return world.renderer().CaptureFrame().GetPixel(32, 32); };
    world.engine.Step();
    const Color32 tile = centre();
    EXPECT_NE(tile.b, 255) << "the tile's look";
    layer->SetLookHidden(0, 0, true);
    world.engine.Step();
    EXPECT_EQ(centre().b, 255) << "the background shows through";
    layer->SetLookHidden(0, 0, false);
    world.engine.Step();
    EXPECT_EQ(centre(), tile);
}

}  // namespace
}  // namespace lodestar
