/*
 * Plays named clips on an Animation and checks the frame shown after each engine step. Clips run
 * at 10 frames a second and the engine steps by 0.05 s, so a clip at normal speed changes frame
 * every second step.
 */
#include "platform/anim/Animation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace lodestar {
namespace {

std::shared_ptr<AnimationClip> Clip(const std::string& name, int frames, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    // Frames are named Open0, Open1 and so on, so one string tells both the clip and the position
    // in it.
    for (int i = 0; i < frames; ++i) clip->frames.push_back(name + std::to_string(i));
    clip->frameRate = 10.0f;
    clip->loop = loop;
    return clip;
}

TEST(AnimationNamedClips, EachClipPlaysAtItsOwnSpeedAndAOneShotHoldsItsEnd) {
    Engine engine(EngineConfig{true, 0.05f});
    auto* animation = GameObject::Create("Effect")->AddComponent<Animation>();
    animation->AddClip(Clip("Open", 4, false));
    animation->AddClip(Clip("Spin", 2, true));
    ASSERT_NE(animation->GetState("Open"), nullptr);
    EXPECT_EQ(animation->GetState("Close"), nullptr);
    EXPECT_FALSE(animation->Play("Close"));
    EXPECT_EQ(animation->currentFrame(), "");

    // At double speed each step covers 0.1 s of clip, one whole frame. length() still gives the
    // unscaled 4 / 10 = 0.4 s.
    animation->GetState("Open")->speed = 2.0f;
    ASSERT_TRUE(animation->Play("Open"));
    EXPECT_FLOAT_EQ(animation->GetState("Open")->length(), 0.4f);
    engine.Step();
    EXPECT_EQ(animation->currentFrame(), "Open1");
    engine.Step();
    engine.Step();
    engine.Step();
    EXPECT_FALSE(animation->isPlaying()) << "0.4 s of clip in 0.2 s";
    EXPECT_EQ(animation->currentFrame(), "Open3");

    animation->Play("Spin");
    EXPECT_TRUE(animation->IsPlaying("Spin"));
    EXPECT_FALSE(animation->IsPlaying("Open"));
    // Five steps make 0.25 s, past the 0.2 s length, so the clip has wrapped to 0.05 s and shows
    // its first frame again.
    for (int i = 0; i < 5; ++i) engine.Step();
    EXPECT_TRUE(animation->isPlaying()) << "a looping clip goes on";
    EXPECT_EQ(animation->currentFrame(), "Spin0");
}

}  // namespace
}  // namespace lodestar
