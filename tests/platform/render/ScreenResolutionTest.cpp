/*
 * Lowers the screen resolution, steps the engine once and reads pixels back from the captured
 * frame to check its size and contents, then asks for a size above the original.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/PresentationTestEngine.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/art/ArtLibrary.h"

#include <gtest/gtest.h>

namespace lodestar {
namespace {

TEST(RenderScreenResolution, TheOffscreenFrameShrinksAndDrawsWithinItsNewSize) {
    PresentationTestEngine world(true, 320, 200);
    GameObject* camObject = GameObject::Create("Camera");
    camObject->transform()->SetPosition(Vector3(0, 0, -10));
    Camera* cam = camObject->AddComponent<Camera>();
    cam->backgroundColor = Color(0, 0, 1, 1);
    // A star in the middle of the view.
    GameObject* star = GameObject::Create("Star");
    star->AddComponent<SpriteRenderer>()->sprite = ArtLibrary::Find("starmap/star");

    Screen::SetResolution(240, 150, false);
    EXPECT_EQ(Screen::width(), 240);
    EXPECT_EQ(Screen::height(), 150);
    world.engine.Step();
    Bitmap frame = world.renderer().CaptureFrame();
    // A wrong size ends the test here, because the pixel reads below use coordinates that exist
    // only in a 240 by 150 frame.
    ASSERT_EQ(frame.width(), 240);
    ASSERT_EQ(frame.height(), 150);
    EXPECT_EQ(frame.GetPixel(0, 0), Color32(0, 0, 255, 255));
    // The last column and row, so the background has to reach the far corner too.
    EXPECT_EQ(frame.GetPixel(239, 149), Color32(0, 0, 255, 255));
    EXPECT_EQ(frame.GetPixel(120, 75), Color32(255, 255, 255, 255));  // the star's core, centred

    // It cannot grow past the frame it was made with.
    Screen::SetResolution(640, 400, false);
    // The width stays 240 and does not go back to 320: the oversized request changes nothing.
    EXPECT_EQ(Screen::width(), 240);
    EXPECT_FALSE(Screen::fullScreen());
}

}  // namespace
}  // namespace lodestar
