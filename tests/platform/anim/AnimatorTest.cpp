#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lodestar {
namespace {

using Mode = AnimatorController::ConditionMode;
using Type = AnimatorController::ParameterType;

std::shared_ptr<AnimationClip> Clip(std::string name, int frames, float rate, bool loop,
                                    std::vector<AnimationClip::Event> events = {}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    for (int i = 0; i < frames; ++i) clip->frames.push_back(name + std::to_string(i));
    clip->frameRate = rate;
    clip->loop = loop;
    clip->events = std::move(events);
    return clip;
}

// A walker with a pickaxe: the base layer walks, idles and jumps by "State"; the mine layer swings
// over it by "MineState" and is empty otherwise.
std::shared_ptr<AnimatorController> Walker() {
    auto graph = std::make_shared<AnimatorController>();
    graph->name = "Walker";
    graph->AddParameter("State", Type::Int);
    graph->AddParameter("MineState", Type::Int);
    graph->AddParameter("Speed", Type::Float, 1.0f);
    graph->AddParameter("Tired", Type::Bool);
    AnimatorController::Layer& base = graph->AddLayer("Base Layer");
    base.AddState("idle", Clip("idle", 2, 4.0f, true));
    // Half a second a pass, a footfall every quarter.
    base.AddState("walk", Clip("walk", 4, 8.0f, true, {{0.0f, "Step"}, {0.25f, "Step"}}));
    base.AddState("jump", Clip("jump", 2, 8.0f, false, {{0.125f, "Whoosh"}}));
    base.AddState("rest", Clip("rest", 1, 8.0f, false)).AddTransition("idle", 0.0f).After(2.0f);
    base.AddAnyStateTransition("walk", 0.125f).When(Mode::Equals, "State", 10).When(Mode::Greater, "Speed", 0.5f);
    base.AddAnyStateTransition("idle", 0.125f).When(Mode::Equals, "State", 0).When(Mode::IfNot, "Tired");
    base.AddAnyStateTransition("rest", 0.0f).When(Mode::If, "Tired");
    base.AddAnyStateTransition("jump", 0.0f).When(Mode::Equals, "State", 410);
    AnimatorController::Layer& mine = graph->AddLayer("Mine Layer");
    mine.AddState("idle");
    // 0.375 s a swing, striking a third of the way through.
    mine.AddState("mine_forward", Clip("swing", 3, 8.0f, true, {{0.125f, "Strike"}}));
    mine.AddAnyStateTransition("mine_forward", 0.0625f).When(Mode::Equals, "MineState", 10);
    mine.AddAnyStateTransition("idle", 0.0625f).When(Mode::Equals, "MineState", 0);
    return graph;
}

// Writes down each event it receives with the animator's clock.
struct Listener : Component {
    float clock = 0.0f;
    std::vector<std::pair<std::string, float>> heard;
    void Awake() override {
        for (const char* name : {"Step", "Strike", "Whoosh"})
            ReceiveMessage(name, [this, name](std::optional<float>) { heard.emplace_back(name, clock); });
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& [event, at] : heard) n += event == name ? 1 : 0;
        return n;
    }
};

class AnimatorGraph : public ::testing::Test {
protected:
    AnimatorGraph() {
        GameObject* go = GameObject::Create("Walker");
        animator = go->AddComponent<Animator>();
        listener = go->AddComponent<Listener>();
        animator->SetController(Walker());
    }
    // Advances in steps of 1/16 s, keeping the listener's clock.
    void Run(float seconds, float step = 0.0625f) {
        for (float done = 0.0f; done + 1e-6f < seconds; done += step) {
            listener->clock += step;
            animator->Advance(step);
        }
    }
    std::vector<std::string> Drawn() const {
        std::vector<std::string> out;
        for (const Animator::FramePart& p : animator->frames())
            out.push_back(p.clip->frames[static_cast<size_t>(p.frame)] + "@" + std::to_string(p.alpha).substr(0, 4));
        return out;
    }

    Engine engine;
    Animator* animator = nullptr;
    Listener* listener = nullptr;
};

TEST_F(AnimatorGraph, LayersFollowTheParametersAndCrossFadeForTheTransitionsTime) {
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Base Layer.idle");
    EXPECT_EQ(animator->GetCurrentStateName(1), "Mine Layer.idle");
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"idle0@1.00"}));

    animator->SetInteger("State", 10);
    Run(0.0625f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Base Layer.walk");
    EXPECT_TRUE(animator->IsInTransition(0));
    // Halfway through the 0.125 s fade: idle under walk at half strength.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"idle0@1.00", "walk0@0.50"}));
    Run(0.0625f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"walk1@1.00"}));

    // The swing covers the walk; the walk goes on underneath.
    animator->SetInteger("MineState", 10);
    Run(0.0625f);
    EXPECT_EQ(animator->GetCurrentStateName(1), "Mine Layer.mine_forward");
    EXPECT_FALSE(animator->IsInTransition(1));
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"swing0@1.00"}));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).fullPathHash, Animator::StringToHash("Mine Layer.mine_forward"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.375f, 1e-5f);

    animator->SetInteger("MineState", 0);
    animator->SetInteger("State", 410);
    Run(0.03125f, 0.03125f);
    // The swing fades out over the jump, which took over at once.
    EXPECT_EQ(animator->GetCurrentStateName(0), "Base Layer.jump");
    EXPECT_EQ(animator->GetCurrentStateName(1), "Mine Layer.idle");
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"jump0@1.00", "swing0@0.50"}));
    Run(0.03125f, 0.03125f);
    EXPECT_FALSE(animator->IsInTransition(1));
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"jump0@1.00"}));
    // A clip that does not loop holds its last frame.
    Run(1.0f);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"jump1@1.00"}));

    // Every condition of a transition must hold; a failing one keeps the state.
    animator->SetFloat("Speed", 0.25f);
    animator->SetInteger("State", 10);
    Run(0.25f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Base Layer.jump");

    // The transition out of rest waits for two whole passes of its clip.
    animator->SetBool("Tired", true);
    Run(0.0625f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Base Layer.rest");
    animator->SetBool("Tired", false);
    animator->SetInteger("State", 5);
    Run(0.1875f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Base Layer.rest");
    Run(0.0625f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Base Layer.idle");
}

TEST_F(AnimatorGraph, EventsComeOncePerPassAtTheirTimeEvenWhenAStepJumpsOverThem) {
    animator->SetInteger("State", 10);
    Run(0.9375f);
    // Footfalls at 0, 0.25, 0.5 and 0.75 s into the walk, which is entered in the first step (the
    // footfall at its very start comes with that step).
    ASSERT_EQ(listener->Count("Step"), 4);
    std::vector<float> at;
    for (const auto& [name, clock] : listener->heard) at.push_back(clock);
    EXPECT_EQ(at, (std::vector<float>{0.0625f, 0.25f, 0.5f, 0.75f}));

    // A frame step of 0.3 s jumps over one footfall; one of 1.1 s over five, each sent.
    listener->heard.clear();
    Run(0.3f, 0.3f);
    EXPECT_EQ(listener->Count("Step"), 1);
    Run(1.1f, 1.1f);
    EXPECT_EQ(listener->Count("Step"), 6);

    // Swinging: one strike per 0.375 s pass, on the strike frame, not at the start of the swing.
    listener->heard.clear();
    animator->SetInteger("MineState", 10);
    Run(0.0625f);
    EXPECT_EQ(listener->Count("Strike"), 0);
    Run(0.0625f);
    EXPECT_EQ(listener->Count("Strike"), 1);
    Run(0.75f);
    EXPECT_EQ(listener->Count("Strike"), 3);
    // A swing cut short before its strike frame strikes nothing.
    animator->SetInteger("MineState", 0);
    Run(0.0625f);
    animator->SetInteger("MineState", 10);
    Run(0.0625f);
    animator->SetInteger("MineState", 0);
    Run(0.5f);
    EXPECT_EQ(listener->Count("Strike"), 3);

    // A clip that does not loop sends its event once; nothing while the game is paused.
    animator->SetInteger("State", 410);
    Run(2.0f);
    EXPECT_EQ(listener->Count("Whoosh"), 1);
    animator->SetInteger("State", 10);
    listener->heard.clear();
    animator->Advance(0.0f);
    animator->Advance(0.0f);
    EXPECT_EQ(listener->Count("Step"), 1);  // the walk's first footfall, as it is entered
}

TEST_F(AnimatorGraph, TheEngineAdvancesItAfterTheFrameAndAFadingOutStateSendsNothing) {
    // The engine advances the animator at the end of every frame.
    animator->SetInteger("State", 10);
    engine.RunFrames(6);  // 0.1 s
    EXPECT_EQ(listener->Count("Step"), 1);
    EXPECT_TRUE(animator->IsInTransition(0));
    engine.RunFrames(2);
    EXPECT_FALSE(animator->IsInTransition(0));
    // Fading back to idle, the walk's footfall at 0.25 s is not sent.
    engine.RunFrames(6);  // 0.233 s into the walk
    animator->SetInteger("State", 0);
    engine.RunFrames(30);
    EXPECT_EQ(listener->Count("Step"), 1);
    // A disabled animator stands still.
    animator->SetInteger("State", 10);
    animator->SetEnabled(false);
    engine.RunFrames(30);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Base Layer.idle");
}

TEST_F(AnimatorGraph, PlayJumpsToAStateAndBadNamesAreReported) {
    EXPECT_TRUE(animator->Play("walk", 0, 0.5f));
    EXPECT_EQ(animator->GetCurrentStateName(0), "Base Layer.walk");
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"walk2@1.00"}));
    EXPECT_FALSE(animator->Play("swim", 0));
    EXPECT_FALSE(animator->Play("walk", 5));
    EXPECT_EQ(animator->GetCurrentStateName(7), "");

    LogCapture log;
    animator->SetInteger("Velocity", 3);
    animator->SetInteger("Velocity", 4);
    animator->SetFloat("State", 1.0f);  // an integer, not a float
    EXPECT_EQ(animator->GetInteger("State"), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);

    auto broken = Walker();
    broken->layers[0].AddAnyStateTransition("swim");
    broken->layers[0].AddAnyStateTransition("walk").When(Mode::Equals, "Tired", 1);
    animator->SetController(broken);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    // The rest of the graph still plays.
    animator->SetInteger("State", 10);
    Run(0.25f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Base Layer.walk");
}

TEST(AnimatorClip, FramesWrapWhenLoopingAndHoldOtherwise) {
    auto walk = Clip("walk", 4, 8.0f, true);
    EXPECT_FLOAT_EQ(walk->length(), 0.5f);
    EXPECT_EQ(walk->FrameAt(0.0f), 0);
    EXPECT_EQ(walk->FrameAt(0.13f), 1);
    EXPECT_EQ(walk->FrameAt(0.63f), 1);
    EXPECT_EQ(walk->FrameAt(-1.0f), 0);
    walk->loop = false;
    EXPECT_EQ(walk->FrameAt(0.63f), 3);
    EXPECT_EQ(walk->FrameAt(1e30f), 3);
}

}  // namespace
}  // namespace lodestar
