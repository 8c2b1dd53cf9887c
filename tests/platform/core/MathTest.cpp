/*
 * Fixes the conventions that the maths helpers and Transform must keep: rotation order, rounding,
 * clamping, random ranges and world pose under a parent. Rotations and positions are compared
 * within a tolerance, since they pass through floating-point trigonometry. The Transform tests
 * create an Engine first because transforms come with GameObjects.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Noise.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

namespace lodestar {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(CoreMath, EulerAnglesRoundTrip) {
    for (Vector3 e : {Vector3(10, 20, 30), Vector3(0, 0, 45), Vector3(350, 90.5f, 0), Vector3(80, 200, 300)}) {
        Vector3 back = Quaternion::Euler(e).eulerAngles();
        // Compares the rotations and not the angles, because different Euler triples can describe
        // the same rotation.
        EXPECT_TRUE(Quaternion::Euler(back) == Quaternion::Euler(e)) << e.x << " " << e.y << " " << e.z;
    }
    ExpectNear(Quaternion::Euler(0, 0, 30).eulerAngles(), {0, 0, 30});
    // z is applied first, then x, then y.
    Quaternion q = Quaternion::Euler(90, 90, 0);
    // Turning about x takes forward to (0, -1, 0), which the turn about y leaves alone. With y
    // first the result would be (1, 0, 0).
    ExpectNear(q * Vector3(0, 0, 1), Vector3(0, -1, 0));
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
}

TEST(CoreMath, SlerpAndRotateTowards) {
    Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 0, 90);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30)), 30.0f, 1e-3f);
    // The two are 90 degrees apart, so a limit of 100 must stop at b and not overshoot.
    EXPECT_TRUE(Quaternion::RotateTowards(a, b, 100) == b);
}

TEST(CoreMath, MathfConventions) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-0.5f), 0);
    // The factor is clamped to 1, so 2 gives the end value 10 and not 20.
    EXPECT_EQ(Mathf::Lerp(0, 10, 2), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    float v = 0;
    float x = 0;
    // The velocity v must be carried from call to call. 200 steps of 1/60 s are about 3.3 s,
    // eleven smoothing times, enough to settle without passing 10.
    for (int i = 0; i < 200; ++i) x = Mathf::SmoothDamp(x, 10, v, 0.3f, 1.0f / 60);
    EXPECT_NEAR(x, 10.0f, 1e-2f);
    EXPECT_LE(x, 10.0f);
}

TEST(CoreMath, RandomIsSeedableAndRespectsRanges) {
    Random::InitState(42);
    int first = Random::Range(0, 1000);
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000), first);
    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(7, 3), 7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 10000; ++i) {
        int r = Random::Range(0, 3);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 3);
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        sawLow |= r == 0;
        // The integer upper bound is excluded, so 2 is the highest value of Range(0, 3); both ends
        // must turn up within 10,000 draws.
        sawHigh |= r == 2;
    }
    EXPECT_TRUE(sawLow && sawHigh);
}

TEST(CoreMath, PerlinStaysNearUnitRangeAndIsSmooth) {
    float lo = 1, hi = 0;
    for (int i = 0; i < 200; ++i)
        for (int j = 0; j < 200; ++j) {
            // Fractional steps keep the samples off the whole-number grid points, apart from the
            // origin, where this kind of noise does not vary.
            float n = Noise::Perlin(i * 0.137f, j * 0.291f);
            lo = std::min(lo, n);
            hi = std::max(hi, n);
        }
    EXPECT_GE(lo, -0.05f);
    EXPECT_LE(hi, 1.05f);
    EXPECT_GT(hi - lo, 0.5f);
    EXPECT_NEAR(Noise::Perlin(3.3f, 1.1f), Noise::Perlin(3.3001f, 1.1f), 1e-3f);
}

TEST(CoreTransform, SetParentKeepsTheWorldPose) {
    Engine engine;
    Transform* parent = GameObject::Create("p")->transform();
    Transform* child = GameObject::Create("c")->transform();
    parent->SetPosition({10, 5, 0});
    parent->SetRotation(Quaternion::Euler(0, 0, 90));
    parent->SetLocalScale({2, 2, 2});
    child->SetPosition({1, 2, 3});
    child->SetParent(parent);
    ExpectNear(child->position(), {1, 2, 3});
    // Keeping the world size of 1 under a parent scaled by 2 takes a local scale of 0.5.
    ExpectNear(child->lossyScale(), {1, 1, 1});
    ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({3, 4, 5})), {3, 4, 5});
    child->SetParent(nullptr, false);
    ExpectNear(child->position(), child->localPosition());
}

TEST(CoreTransform, TranslateInOwnOrWorldAxes) {
    Engine engine;
    Transform* t = GameObject::Create("t")->transform();
    t->SetRotation(Quaternion::Euler(0, 0, 90));
    // Without a space argument the move follows the object's own axes: turned by 90 degrees, its x
    // axis points up.
    t->Translate({1, 0, 0});
    ExpectNear(t->position(), {0, 1, 0});
    t->Translate({1, 0, 0}, Space::World);
    ExpectNear(t->position(), {1, 1, 0});
    // A mirrored character (scale -1) still moves along its own rotation only.
    t->SetRotation(Quaternion::identity());
    t->SetLocalScale({-0.5f, 0.5f, 1});
    t->Translate({1, 0, 0});
    // The x goes from 1 to 2: the scale of -0.5 neither flips nor halves the move.
    ExpectNear(t->position(), {2, 1, 0});
}

TEST(CoreTransform, RefusesToParentUnderItsOwnChild) {
    Engine engine;
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b")->transform();
    b->SetParent(a);
    LogCapture log;
    // Would close a loop, since b already hangs under a. It is refused with one error and a stays
    // a root.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace lodestar
