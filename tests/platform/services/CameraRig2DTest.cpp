/*
 * Steps a small engine world by hand and checks where CameraRig2D puts its camera, how its view
 * size changes, and how CameraPanZoom2D turns touches and wheel input into movement and zoom.
 * Changes to targets, sizes or input take effect in the next Step, so each check follows one. View
 * size is half the visible height, measured on the plane z = 0 for a perspective camera.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/PresentationTestEngine.h"
#include "platform/services/CameraPanZoom2D.h"
#include "platform/services/CameraRig2D.h"

#include <gtest/gtest.h>

namespace lodestar {
namespace {

class ServicesCameraRig : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        camera = go->AddComponent<Camera>();
        rig = go->AddComponent<CameraRig2D>();
        // Without smoothing the rig reaches its goal in one step, which lets the tests compare
        // exact positions.
        rig->followSmoothness = 0.0f;
    }
    Transform* Target(const std::string& name, Vector3 at) {
        Transform* t = GameObject::Create(name)->transform();
        t->SetPosition(at);
        return t;
    }
    float HalfHeightOnPlane() const {
        // The camera sits at negative z, so -z is its distance to the plane. At 10 units and a 60
        // degree field of view the result is about 5.77.
        return -camera->transform()->position().z * Mathf::Tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
    }

    PresentationTestEngine world;
    Camera* camera = nullptr;
    CameraRig2D* rig = nullptr;
};

TEST_F(ServicesCameraRig, FollowsTheWeightedCentreOfItsTargets) {
    EXPECT_EQ(CameraRig2D::Main(), rig);
    EXPECT_EQ(rig->FirstTarget(), nullptr);
    Transform* a = Target("A", Vector3(0, 0, 0));
    Transform* b = Target("B", Vector3(6, 9, 0));
    rig->AddCameraTarget(a);
    rig->AddCameraTarget(b, 0.5f, 0.0f, Vector2(0, 100));  // pulls sideways only
    world.engine.Step();
    EXPECT_EQ(rig->FirstTarget()->targetTransform.get(), a);
    // x is the weighted mean (0 * 1 + 6 * 0.5) / (1 + 0.5) = 2. With a vertical weight of 0,
    // neither b's y of 9 nor the 100 in its last argument moves the camera.
    EXPECT_FLOAT_EQ(rig->transform()->position().x, 2.0f);
    EXPECT_FLOAT_EQ(rig->transform()->position().y, 0.0f);
    EXPECT_NEAR(HalfHeightOnPlane(), 5.0f, 1e-4f);

    // Without targets the camera stays where it is.
    rig->RemoveAllCameraTargets();
    // Moving a shows that a removed target no longer pulls.
    a->SetPosition(Vector3(-30, -30, 0));
    world.engine.Step();
    EXPECT_FLOAT_EQ(rig->transform()->position().x, 2.0f);

    // With smoothing it glides and arrives.
    rig->followSmoothness = 0.2f;
    rig->AddCameraTarget(a);
    world.engine.Step();
    float x = rig->transform()->position().x;
    EXPECT_LT(x, 2.0f);
    EXPECT_GT(x, -30.0f);
    world.engine.RunFrames(120);
    EXPECT_NEAR(rig->transform()->position().x, -30.0f, 0.01f);
}

TEST_F(ServicesCameraRig, ViewSizeEasesInAndOut) {
    rig->viewSize = 30.0f;
    world.engine.Step();
    EXPECT_NEAR(HalfHeightOnPlane(), 30.0f, 1e-3f);
    rig->ChangeViewSize(2.0f, 0.5f);
    EXPECT_TRUE(rig->isChangingViewSize());
    std::vector<float> sizes;
    // Thirty steps cover the half second, 1/60 second each.
    for (int i = 0; i < 30; ++i) {
        world.engine.Step();
        sizes.push_back(rig->viewSize);
    }
    // Slow at both ends, fastest in the middle, halfway at half time, exactly there at the end.
    float firstStep = 30.0f - sizes[0], middleStep = sizes[14] - sizes[15], lastStep = sizes[28] - sizes[29];
    EXPECT_LT(firstStep, middleStep / 4.0f);
    EXPECT_LT(lastStep, middleStep / 4.0f);
    // sizes[14] is the size after 15 of 30 steps, midway between 30 and 2.
    EXPECT_NEAR(sizes[14], 16.0f, 0.01f);
    EXPECT_EQ(sizes[29], 2.0f);
    EXPECT_FALSE(rig->isChangingViewSize());
    EXPECT_NEAR(HalfHeightOnPlane(), 2.0f, 1e-4f);

    // An orthographic camera takes the size directly in orthographicSize, and a duration of 0 is
    // complete by the next step.
    camera->orthographic = true;
    rig->ChangeViewSize(7.0f, 0.0f);
    world.engine.Step();
    EXPECT_EQ(camera->orthographicSize, 7.0f);
}

TEST_F(ServicesCameraRig, DraggingPansItsTargetAndTheWheelZooms) {
    Transform* pan = Target("Pan", Vector3(0, 0, 0));
    auto* panZoom = pan->gameObject()->AddComponent<CameraPanZoom2D>();
    panZoom->rig = rig;
    panZoom->maxPosition = Vector2(100, 3);
    rig->AddCameraTarget(pan);
    rig->viewSize = 9.0f;  // 720 pixels show 18 units: 40 pixels a unit
    world.engine.Step();

    InputSystem& input = world.input();
    input.InjectTouch(0, TouchPhase::Began, Vector2(600, 300));
    world.engine.Step();
    input.InjectTouch(0, TouchPhase::Moved, Vector2(520, 260));
    world.engine.Step();
    // The world moves with the finger: the target goes the other way, 80 and 40 pixels.
    EXPECT_NEAR(pan->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(pan->position().y, 1.0f, 1e-4f);
    // Another 160 pixels down would add 4 units and bring y to 5, but maxPosition stops it at 3.
    input.InjectTouch(0, TouchPhase::Moved, Vector2(520, 100));
    world.engine.Step();
    EXPECT_NEAR(pan->position().y, 3.0f, 1e-4f);  // held at the edge

    // While the rig looks at something else, drags leave the target alone.
    Transform* other = Target("Other", Vector3(5, 5, 0));
    rig->RemoveAllCameraTargets();
    rig->AddCameraTarget(other);
    // These 420 pixels would carry x from 2 to 12.5, well inside the limit of 100, so an unchanged
    // x is not the work of clamping.
    input.InjectTouch(0, TouchPhase::Moved, Vector2(100, 100));
    world.engine.Step();
    EXPECT_NEAR(pan->position().x, 2.0f, 1e-4f);
    input.InjectTouch(0, TouchPhase::Ended, Vector2(100, 100));
    world.engine.Step();

    input.InjectMouseWheel(Vector2(0, 2));
    world.engine.Step();
    // Two notches shrink the view by 0.9 each, 9 to 7.29, even though the rig is not following
    // pan.
    EXPECT_NEAR(rig->viewSize, 9.0f * 0.81f, 1e-4f);
    // Forty notches back at that rate would pass 490, so the limit decides the result.
    input.InjectMouseWheel(Vector2(0, -40));
    world.engine.Step();
    EXPECT_EQ(rig->viewSize, panZoom->maxViewSize);
}

}  // namespace
}  // namespace lodestar
