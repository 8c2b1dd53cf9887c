#include "mine/MineManager.h"
#include "mine/TileSystemManager.h"
#include "movement/RaycastCharacterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/PresentationTestEngine.h"
#include "platform/tilemap/TileSystem.h"
#include "ui/CameraFollow2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace lodestar {
namespace {

// Half the view per unit of distance on the tests' 1280 x 720 screen with the 60 degree camera.
const float kHalfHeight = Mathf::Tan(30.0f * Mathf::Deg2Rad);
const float kHalfWidth = kHalfHeight * 1280.0f / 720.0f;

// A mine of rows x cols tiles with its top-left corner at the origin, a character standing at the
// start point with the camera's target two levels below it, and the level camera.
class LevelCamera : public ::testing::Test {
protected:
    // A fresh engine each time, so one test can run a table of cases.
    void Build(int rows, int cols, Vector3 start = Vector3(64.0f, -40.0f, 0.0f)) {
        world.reset();
        world = std::make_unique<PresentationTestEngine>();
        auto* tiles = GameObject::Create("TileSystemManager")->AddComponent<TileSystemManager>();
        GameObject* layer = GameObject::Create("Mine Tile System");
        layer->transform()->SetParent(tiles->transform(), false);
        tiles->MineTileSystem = layer->AddComponent<TileSystem>();
        tiles->MineTileSystem->CreateSystem(1, 1, 1, rows, cols, 30, 30);
        GameObject::Create("MineManager")->AddComponent<MineManager>()->startPoint = start;

        GameObject* character = GameObject::Create("Character");
        character->transform()->SetPosition(start);
        controller = character->AddComponent<RaycastCharacterController>();
        GameObject* holder = GameObject::Create("Model");
        holder->transform()->SetParent(character->transform(), false);
        GameObject* followed = GameObject::Create("CameraTarget");
        followed->transform()->SetParent(holder->transform(), false);

        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->AddComponent<Camera>();
        camera = cameraObject->AddComponent<CameraFollow2D>();
        camera->target = followed->transform();
    }

    Vector3 At() const { return camera->transform()->position(); }
    void Frames(int n) { world->engine.RunFrames(n); }
    InputSystem& input() { return world->input(); }

    // In map mode with the view come to rest at the map's default distance.
    void EnterMapAndSettle() {
        Frames(120);
        camera->MapButtonDown();
        Frames(120);
    }

    // What the bounds are at camera z for a rows x cols mine at the origin, worked out here from the
    // view's size, not read back from the camera.
    static float XLower(float z) { return -kHalfWidth * z + 0.5f; }
    static float XUpper(float z, int cols) { return cols + kHalfWidth * z - 0.5f; }
    static float YLower(float z, int rows) { return -rows - kHalfHeight * z + 0.5f; }
    static float YUpper(float z) { return kHalfHeight * z - 0.5f; }

    LogCapture logs;  // the bare controller misses its input source
    std::unique_ptr<PresentationTestEngine> world;
    RaycastCharacterController* controller = nullptr;
    CameraFollow2D* camera = nullptr;
};

TEST_F(LevelCamera, StartsAboveTheStartPointAndStaysThereWithoutTarget) {
    Build(128, 128);
    camera->target = nullptr;
    Frames(1);
    EXPECT_EQ(At(), Vector3(64.0f, -30.0f, -10.0f));
    EXPECT_FLOAT_EQ(camera->zoomSpeed, 2.5f);
    Frames(60);
    EXPECT_EQ(At(), Vector3(64.0f, -30.0f, -10.0f));
}

TEST_F(LevelCamera, MineBoundsAtTheNearestAndFarthestMapDistance) {
    Build(100, 80);
    Frames(1);
    EXPECT_NEAR(camera->xMinAtZMin, XLower(-10), 1e-4);
    EXPECT_NEAR(camera->xMaxAtZMin, XUpper(-10, 80), 1e-4);
    EXPECT_NEAR(camera->yMinAtZMin, YLower(-10, 100), 1e-4);
    EXPECT_NEAR(camera->yMaxAtZMin, YUpper(-10), 1e-4);
    EXPECT_NEAR(camera->xMinAtZMax, XLower(-50), 1e-4);
    EXPECT_NEAR(camera->xMaxAtZMax, XUpper(-50, 80), 1e-4);
    EXPECT_NEAR(camera->yMinAtZMax, YLower(-50, 100), 1e-4);
    EXPECT_NEAR(camera->yMaxAtZMax, YUpper(-50), 1e-4);
}

TEST_F(LevelCamera, PullsBackWithVerticalSpeed) {
    struct Case {
        float verticalSpeed, distance;
    };
    for (Case c : std::vector<Case>{{0, 10}, {5.9f, 10}, {-5.9f, 10}, {8, 12.5f}, {-8, 12.5f}, {12, 15}, {30, 15}}) {
        SCOPED_TRACE(c.verticalSpeed);
        Build(128, 128);
        controller->SetVelocity(Vector2(0.0f, c.verticalSpeed));
        Frames(180);
        // The controller has no input, so the character stays put at its speed.
        EXPECT_NEAR(At().x, 64.0f, 1e-3);
        EXPECT_NEAR(At().y, -40.0f, 1e-3);
        EXPECT_NEAR(At().z, -c.distance, 1e-3);
    }
}

TEST_F(LevelCamera, FollowsTheCharacterSmoothly) {
    Build(128, 128);
    Frames(180);
    controller->transform()->SetPosition(Vector3(70.0f, -50.0f, 0.0f));
    Frames(1);
    // One frame in, the camera has set off but is far from there.
    EXPECT_GT(At().x, 64.0f);
    EXPECT_LT(At().x, 66.0f);
    Frames(120);
    EXPECT_NEAR(At().x, 70.0f, 1e-3);
    EXPECT_NEAR(At().y, -50.0f, 1e-3);
}

TEST_F(LevelCamera, MapModeBacksOffToTwentyAndLeavingReturnsToFollowDistance) {
    Build(128, 128);
    Frames(120);
    camera->MapButtonDown();
    EXPECT_TRUE(camera->mapMode);
    Frames(1);
    EXPECT_FLOAT_EQ(camera->newZ, -20.0f);
    EXPECT_GT(At().z, -20.0f);
    Frames(120);
    EXPECT_NEAR(At().z, -20.0f, 1e-3);
    camera->MapButtonDown();
    EXPECT_FALSE(camera->mapMode);
    Frames(120);
    EXPECT_NEAR(At().z, -10.0f, 1e-3);
    EXPECT_NEAR(At().x, 64.0f, 1e-3);
}

TEST_F(LevelCamera, PinchZoomsByFingerSpreadWithinTheMapRange) {
    Build(128, 128);
    EnterMapAndSettle();
    input().InjectTouch(0, TouchPhase::Began, Vector2(600, 360));
    input().InjectTouch(1, TouchPhase::Began, Vector2(700, 360));
    Frames(1);
    // Spread by 4 pixels: 10 units nearer than the camera is now.
    float z = At().z;
    float spread = 104.0f;
    input().InjectTouch(1, TouchPhase::Moved, Vector2(600 + spread, 360));
    Frames(1);
    EXPECT_NEAR(camera->newZ, z + 10.0f, 1e-3);
    EXPECT_TRUE(camera->pZoom);
    // Together by 4: 10 units farther.
    z = At().z;
    spread -= 4.0f;
    input().InjectTouch(1, TouchPhase::Moved, Vector2(600 + spread, 360));
    Frames(1);
    EXPECT_NEAR(camera->newZ, z - 10.0f, 1e-3);
    // Spreading on and on comes no nearer than -10, and pinching on no farther than -50.
    for (float step : {4.0f, -4.0f}) {
        float last = At().z;
        for (int frame = 0; frame < 90; ++frame) {
            spread += step;
            input().InjectTouch(1, TouchPhase::Moved, Vector2(600 + spread, 360));
            Frames(1);
            EXPECT_GE(camera->newZ, -50.0f);
            EXPECT_LE(camera->newZ, -10.0f);
            // Steadily one way.
            EXPECT_GE((At().z - last) * step, -1e-5f);
            last = At().z;
        }
        EXPECT_NEAR(At().z, step > 0 ? -10.0f : -50.0f, 0.05f);
    }
}

TEST_F(LevelCamera, LiftingOneFingerAfterAPinchOnlyMarksTheNextDrag) {
    Build(128, 128);
    EnterMapAndSettle();
    input().InjectTouch(0, TouchPhase::Began, Vector2(600, 360));
    input().InjectTouch(1, TouchPhase::Began, Vector2(700, 360));
    Frames(1);
    input().InjectTouch(0, TouchPhase::Moved, Vector2(560, 340));
    input().InjectTouch(1, TouchPhase::Moved, Vector2(740, 380));
    Frames(1);
    input().InjectTouch(1, TouchPhase::Ended, Vector2(740, 380));
    Frames(1);
    const Vector3 before = At();
    // The first frame with one finger left: far from where that finger was, and no jump.
    input().InjectTouch(0, TouchPhase::Moved, Vector2(300, 100));
    Frames(1);
    EXPECT_FALSE(camera->pZoom);
    EXPECT_NEAR(At().x, before.x, 1e-3);
    EXPECT_NEAR(At().y, before.y, 1e-3);
    // From there on it drags.
    input().InjectTouch(0, TouchPhase::Moved, Vector2(400, 100));
    Frames(1);
    EXPECT_LT(At().x, before.x - 0.1f);
}

TEST_F(LevelCamera, WheelEasesTowardsItsClampedZoom) {
    for (float notches : {1.0f, -1.0f, 3.0f, 100.0f, -100.0f}) {
        SCOPED_TRACE(notches);
        Build(128, 128);
        EnterMapAndSettle();
        const float z = At().z;
        input().InjectMouseWheel(Vector2(0.0f, notches));
        Frames(1);
        // A notch away from the user asks for 5 units nearer.
        const float asked = Mathf::Clamp(z + 5.0f * notches, -50.0f, -10.0f);
        EXPECT_NEAR(camera->distance, asked, 1e-3);
        // A sixth of the way there in one 60th of a second.
        EXPECT_NEAR(camera->newZ, z + (asked - z) / 6.0f, 1e-3);
        EXPECT_GE(camera->newZ, -50.0f);
        EXPECT_LE(camera->newZ, -10.0f);
    }
}

TEST_F(LevelCamera, DragPansThenCoastsUntilTheTimeIsUp) {
    Build(128, 128);
    EnterMapAndSettle();
    input().InjectTouch(0, TouchPhase::Began, Vector2(640, 360));
    Frames(1);
    const Vector3 start = At();
    // 100 pixels at z -20 is one unit, the other way.
    input().InjectTouch(0, TouchPhase::Moved, Vector2(740, 360));
    Frames(1);
    EXPECT_NEAR(At().x, start.x - 1.0f, 1e-3);
    EXPECT_NEAR(At().y, start.y, 1e-3);
    input().InjectTouch(0, TouchPhase::Ended, Vector2(740, 360));
    Frames(1);
    EXPECT_TRUE(camera->_underInertia);

    float last = At().x, lastStep = 1.0f;
    int coasting = 0;
    while (camera->_underInertia && coasting < 120) {
        Frames(1);
        const float step = last - At().x;
        last = At().x;
        EXPECT_LE(step, lastStep + 1e-6f) << "frame " << coasting;
        lastStep = step;
        ++coasting;
    }
    // About 0.75 seconds at 60 frames a second, then it rests.
    EXPECT_GE(coasting, 44);
    EXPECT_LE(coasting, 47);
    Frames(10);
    EXPECT_FLOAT_EQ(At().x, last);
    EXPECT_FALSE(camera->_underInertia);
    EXPECT_LT(At().x, start.x - 1.5f);
}

TEST_F(LevelCamera, APressStopsTheCoast) {
    Build(128, 128);
    EnterMapAndSettle();
    input().InjectTouch(0, TouchPhase::Began, Vector2(640, 360));
    Frames(1);
    input().InjectTouch(0, TouchPhase::Moved, Vector2(840, 360));
    Frames(1);
    input().InjectTouch(0, TouchPhase::Ended, Vector2(840, 360));
    Frames(5);
    input().InjectTouch(0, TouchPhase::Began, Vector2(640, 360));
    Frames(1);
    EXPECT_FALSE(camera->_underInertia);
    const float held = At().x;
    Frames(30);
    EXPECT_NEAR(At().x, held, 1e-4);
}

TEST_F(LevelCamera, MapViewStaysInsideTheMineAtEveryZoom) {
    struct Case {
        float z;
        Vector2 drag;  // pixels, far enough to reach an edge
    };
    const int rows = 128, cols = 128;
    for (Case c : std::vector<Case>{{-10, {20000, 0}}, {-10, {-20000, 0}}, {-20, {0, 20000}}, {-20, {0, -20000}},
                                    {-35, {20000, 20000}}, {-50, {-20000, -20000}}}) {
        SCOPED_TRACE(testing::Message() << c.z << " " << c.drag.x << "," << c.drag.y);
        Build(rows, cols);
        EnterMapAndSettle();
        camera->newZ = c.z;
        Frames(120);
        input().InjectTouch(0, TouchPhase::Began, Vector2(640, 360));
        Frames(1);
        input().InjectTouch(0, TouchPhase::Moved, Vector2(640, 360) + c.drag);
        Frames(1);
        const float z = At().z;
        ASSERT_NEAR(z, c.z, 1e-3);
        // Dragging right moves the view left, dragging up moves it down.
        if (c.drag.x != 0) {
            EXPECT_NEAR(At().x, c.drag.x > 0 ? XLower(z) : XUpper(z, cols), 1e-3);
        }
        if (c.drag.y != 0) {
            EXPECT_NEAR(At().y, c.drag.y > 0 ? YLower(z, rows) : YUpper(z), 1e-3);
        }
    }
}

TEST_F(LevelCamera, MineSmallerThanTheViewPinsTheCameraToOneBound) {
    struct Case {
        int rows, cols;
    };
    // 60 columns are narrower than the view at z -50 (about 103 units), 30 rows shorter (about 58).
    for (Case c : std::vector<Case>{{128, 60}, {30, 128}, {30, 60}}) {
        SCOPED_TRACE(testing::Message() << c.rows << " x " << c.cols);
        Build(c.rows, c.cols, Vector3(30.0f, -10.0f, 0.0f));
        EnterMapAndSettle();
        camera->newZ = -50.0f;
        Frames(120);
        std::vector<Vector3> seen;
        for (int frame = 0; frame < 10; ++frame) {
            Frames(1);
            seen.push_back(At());
        }
        const float z = At().z;
        for (const Vector3& at : seen) {
            if (c.cols == 60) {
                EXPECT_NEAR(at.x, XLower(z), 1e-3);
            }
            if (c.rows == 30) {
                EXPECT_NEAR(at.y, YLower(z, c.rows), 1e-3);
            }
        }
    }
}

}  // namespace
}  // namespace lodestar
