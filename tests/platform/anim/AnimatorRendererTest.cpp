/*
 * Checks which picture an AnimatorRenderer draws for a model turned about its vertical axis, by
 * comparing rendered pixels. For each case the model is drawn alone, then a plain sprite with the
 * expected art and flip is drawn alone in the same place, and the two captures must match exactly.
 * Only one of the two objects may be active at a capture, or both would end up in the picture.
 */
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorRenderer.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/render/PresentationTestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace lodestar {
namespace {

// Each state has a single frame, so the picture depends on the state and the turn and not on how
// long the clip has played. Only climb is marked as facing the viewer.
std::shared_ptr<AnimatorController> TwoPoses() {
    auto graph = std::make_shared<AnimatorController>();
    AnimatorController::Layer& layer = graph->AddLayer("Base Layer");
    auto stand = std::make_shared<AnimationClip>();
    stand->frames = {"idle0"};
    layer.AddState("stand", stand);
    auto climb = std::make_shared<AnimationClip>();
    climb->frames = {"climb0"};
    climb->facesViewer = true;
    layer.AddState("climb", climb);
    return graph;
}

// The animated miner drawn as it turns: a side-on picture faces the way the model does, gives way to
// the front or back view when the model is edge-on, and a picture that faces the viewer is never
// mirrored. Each case is drawn, then compared with the plain sprite it should be.
TEST(AnimatorRendererTurns, SideOnPicturesFollowTheTurnAndViewerFacingOnesDoNot) {
    PresentationTestEngine world(true, 64, 64);
    GameObject* cam = GameObject::Create("Camera");
    cam->transform()->SetPosition(Vector3(0, 0.5f, -10));
    cam->AddComponent<Camera>()->orthographic = true;
    cam->GetComponent<Camera>()->orthographicSize = 1.0f;

    GameObject* model = GameObject::Create("Model");
    auto* animator = model->AddComponent<Animator>();
    animator->SetController(TwoPoses());
    animator->feetPivotActive = 1.0f;
    auto* look = model->AddComponent<AnimatorRenderer>();
    look->artPrefix = "miner/default/";
    look->frontView = "front";
    look->backView = "back";
    GameObject* plain = GameObject::Create("Plain");
    auto* sprite = plain->AddComponent<SpriteRenderer>();
    model->SetActive(false);
    plain->SetActive(false);
    world.engine.Step();
    // Taken with both objects off. Without this reference, a case in which neither object drew
    // anything would still compare as equal.
    const Bitmap empty = world.renderer().CaptureFrame();

    struct Case {
        const char* state;
        float turn;
        const char* shown;
        bool mirrored;
    } cases[] = {
        {"stand", 90, "idle0", false}, {"stand", 270, "idle0", true}, {"stand", 180, "front", false},
        {"stand", 0, "back", false},   {"climb", 0, "climb0", false}, {"climb", 270, "climb0", false},
    };
    // Side-on art is drawn as it is at 90 degrees and mirrored at 270, while 180 and 0 replace it
    // with the front and back views. The climb picture stays the same at 0 and 270.
    for (const Case& c : cases) {
        ASSERT_TRUE(animator->Play(c.state));
        model->transform()->SetRotation(Quaternion::Euler(0, c.turn, 0));
        model->SetActive(true);
        plain->SetActive(false);
        world.engine.Step();
        Bitmap drawn = world.renderer().CaptureFrame();
        model->SetActive(false);
        plain->SetActive(true);
        // The renderer gets the same prefix through artPrefix, so "idle0" stands for
        // miner/default/idle0 on both sides.
        sprite->sprite = ArtLibrary::Find(std::string("miner/default/") + c.shown);
        sprite->flipX = c.mirrored;
        world.engine.Step();
        Bitmap expected = world.renderer().CaptureFrame();
        EXPECT_NE(drawn.pixels(), empty.pixels()) << "the miner is in view";
        EXPECT_EQ(drawn.pixels(), expected.pixels()) << c.state << " turned " << c.turn;
    }
}

}  // namespace
}  // namespace lodestar
