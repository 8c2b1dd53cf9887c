/*
 * Runs the health bar's animation frame by frame and checks the fill's scale and position and the
 * moment the contents hide. The fixture builds a small hierarchy of bar, contents and fill; the
 * tests start a change with AnimateHealthChange and then let engine time pass. A loss is animated,
 * a gain is shown at once, and a later change takes over from the one before it.
 */
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "player/SimpleHealthBarUI.h"

#include <gtest/gtest.h>

namespace lodestar {
namespace {

// A bar of unit width under a panel that the bar shows and hides; a change runs at two fractions
// a second and the bar stays up one second after it.
class HealthBar : public ::testing::Test {
protected:
    // The fields are filled in after AddComponent but inside the build scope; the first test
    // counts on the wake-up finding visibleContents already set.
    HealthBar() {
        BuildScope build;
        GameObject* object = GameObject::Create("HealthBar");
        contents = GameObject::Create("Contents");
        contents->transform()->SetParent(object->transform(), false);
        GameObject* fill = GameObject::Create("Fill");
        fill->transform()->SetParent(contents->transform(), false);
        fill->transform()->SetLocalPosition(Vector3(0.0f, 0.3f, -0.1f));
        bar = object->AddComponent<SimpleHealthBarUI>();
        bar->visibleContents = contents;
        bar->healthBar = fill->transform();
        bar->animationSpeed = 2.0f;
        bar->visibleDelay = 1.0f;
        this->fill = fill->transform();
    }
    // Runs whole frames. The small margin keeps float rounding from adding one frame too many.
    void StepSeconds(float seconds) {
        const float until = Time::time() + seconds;
        while (Time::time() < until - 1e-4f) engine.Step();
    }
    float Shown() const { return fill->localScale().x; }

    Engine engine;
    GameObject* contents = nullptr;
    SimpleHealthBarUI* bar = nullptr;
    Transform* fill = nullptr;
};

TEST_F(HealthBar, ALossRunsDownAnchoredAtTheLeftAndTheBarHidesAfterItsDelay) {
    EXPECT_FALSE(contents->activeSelf()) << "hidden from the wake-up";
    bar->AnimateHealthChange(1.0f, 0.6f);
    EXPECT_TRUE(contents->activeSelf());
    EXPECT_EQ(Shown(), 1.0f);
    StepSeconds(0.1f);
    EXPECT_NEAR(Shown(), 1.0f - 0.4f * 0.2f, 0.02f) << "a fifth of the way after 0.1 s";
    // A centred fill of width s needs x = s / 2 - 0.5 to keep its left end at -0.5; at 0.6 that is
    // -0.2.
    EXPECT_NEAR(fill->localPosition().x, Shown() * 0.5f - 0.5f, 1e-6f) << "the left end stays put";
    EXPECT_EQ(fill->localPosition().y, 0.0f);
    EXPECT_EQ(fill->localPosition().z, -0.1f);
    EXPECT_EQ(fill->localScale().y, 1.0f);
    // The run takes 0.5 s at speed 2 and this makes 0.55 s. Hiding is then due at 1.5 s, between
    // the checks at 1.45 s and 1.65 s.
    StepSeconds(0.45f);
    EXPECT_FLOAT_EQ(Shown(), 0.6f);
    StepSeconds(0.9f);
    EXPECT_TRUE(contents->activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(contents->activeSelf());
}

TEST_F(HealthBar, AGainJumpsAndANewChangeReplacesTheRunningOne) {
    bar->AnimateHealthChange(0.3f, 0.8f);
    EXPECT_FLOAT_EQ(Shown(), 0.8f);
    EXPECT_FLOAT_EQ(fill->localPosition().x, -0.1f);
    StepSeconds(0.5f);

    bar->AnimateHealthChange(0.8f, 0.2f);
    StepSeconds(0.1f);
    bar->AnimateHealthChange(0.5f, 0.4f);
    EXPECT_FLOAT_EQ(Shown(), 0.5f) << "starts again from its own value";
    // The second run ends after 0.5 s and hides at 1.5 s; the checks below come 1.1 s and 1.7 s
    // after its start.
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Shown(), 0.4f) << "the first run does not pull it on to 0.2";
    StepSeconds(0.5f);
    EXPECT_TRUE(contents->activeSelf()) << "the first run's delay does not hide the second";
    StepSeconds(0.6f);
    EXPECT_FALSE(contents->activeSelf());
}

}  // namespace
}  // namespace lodestar
