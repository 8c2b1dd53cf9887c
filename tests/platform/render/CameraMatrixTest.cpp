#include "platform/core/GameObject.h"
#include "platform/core/Matrix4x4.h"
#include "platform/render/Camera.h"
#include "platform/render/PresentationTestEngine.h"

#include <gtest/gtest.h>

namespace lodestar {
namespace {

// The matrices carry a world point to the same place as the camera's own projection, and back.
TEST(CameraMatrix, ClipSpaceMatchesTheViewportAndInvertsBack) {
    PresentationTestEngine world;
    GameObject* go = GameObject::Create("Camera");
    go->transform()->SetPosition(Vector3(3, -2, -12));
    Camera* cam = go->AddComponent<Camera>();
    cam->shakeEulerAngles = Vector3(0, 0, 7);  // the picture's pose, shake included
    for (bool orthographic : {false, true}) {
        cam->orthographic = orthographic;
        Matrix4x4 mvp = cam->projectionMatrix() * cam->worldToCameraMatrix();
        Matrix4x4 inverse = mvp.inverse();
        for (Vector3 p : {Vector3(3, -2, 0), Vector3(8.5f, 1, 0), Vector3(-4, -6, 2.5f)}) {
            Vector3 ndc = mvp.MultiplyPoint(p);
            Vector3 v = cam->ProjectFrom(cam->pose(true), p);
            EXPECT_NEAR(ndc.x, v.x * 2 - 1, 1e-4f) << orthographic;
            EXPECT_NEAR(ndc.y, v.y * 2 - 1, 1e-4f) << orthographic;
            Vector3 back = inverse.MultiplyPoint(ndc);
            EXPECT_NEAR(back.x, p.x, 1e-3f);
            EXPECT_NEAR(back.y, p.y, 1e-3f);
            EXPECT_NEAR(back.z, p.z, 1e-3f);
        }
        // The near plane goes to -1, the far one to 1.
        Vector3 forward = cam->pose(true).rotation * Vector3::forward();
        Vector3 eye = cam->pose(true).position;
        EXPECT_NEAR(mvp.MultiplyPoint(eye + forward * cam->nearClipPlane).z, -1.0f, 1e-4f);
        EXPECT_NEAR(mvp.MultiplyPoint(eye + forward * cam->farClipPlane).z, 1.0f, 1e-3f);
    }
    Matrix4x4 singular;
    singular.m[2][2] = 0;
    EXPECT_EQ(singular.inverse().m[2][2], 1.0f) << "no inverse: identity";
}

}  // namespace
}  // namespace lodestar
