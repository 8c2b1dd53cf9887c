#include "game/LevelManager.h"
#include "game/SaveTypes.h"
#include "mine/MineGenerator.h"
#include "mine/MineManager.h"
#include "movement/DirectionChecker.h"
#include "movement/PlayerModelAnimator.h"
#include "movement/RaycastCharacterController.h"
#include "movement/RaycastCharacterInput.h"
#include "platform/anim/Animator.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Paths.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/physics/Physics.h"
#include "platform/services/AchievementsRecorder.h"
#include "player/PlayerManager.h"
#include "scenes/CharacterBuilder.h"
#include "scenes/CharacterFixture.h"
#include "scenes/LoadingScene.h"

#include <benchmark/benchmark.h>

#include <string>

namespace lodestar {
namespace {

class BenchInput : public RaycastCharacterInput {};

// The animator's share of one frame of the game's character: the player's animator (parameters, the
// turn, the ragdoll watch), its end-of-frame pass and the animator's own step through both layers,
// with the states changing a few times a second, a swing now and then and a turn every two seconds.
class CharacterAnimatorFrame {
public:
    CharacterAnimatorFrame(RaycastCharacterController& controller, BenchInput& input)
        : controller_(controller), input_(input), bridge_(*Object::FindObjectOfType<PlayerModelAnimator>()),
          animator_(*bridge_.animator) {}

    void Step() {
        static constexpr CharacterState kStates[] = {CharacterState::WALKING, CharacterState::RUNNING,
                                                     CharacterState::JUMPING, CharacterState::FALLING,
                                                     CharacterState::IDLE};
        if (frame_ % 20 == 0) {
            CharacterState next = kStates[(frame_ / 20) % 5];
            controller_.CharacterAnimationEvent.Raise(next, now_);
            now_ = next;
        }
        if (frame_ % 45 == 0)
            controller_.CharacterMineAnimationEvent.Raise(
                frame_ % 90 == 0 ? CharacterMineState::MINEFORWARD : CharacterMineState::IDLE, CharacterMineState::IDLE);
        if (frame_ % 120 == 0) {
            input_.SetX((frame_ / 120) % 2 == 0 ? -1.0f : 1.0f);
            controller_.directionChecker->UpdateDirection(controller_);
        }
        bridge_.Update();
        bridge_.LateUpdate();
        animator_.Advance(1.0f / 60.0f);
        ++frame_;
    }
    int frame() const { return frame_; }

private:
    RaycastCharacterController& controller_;
    BenchInput& input_;
    PlayerModelAnimator& bridge_;
    Animator& animator_;
    int frame_ = 0;
    CharacterState now_ = CharacterState::IDLE;
};

void BM_AnimatorOneCharacterFrame(benchmark::State& state) {
    Engine engine;
    Physics::SetGravity(Vector3(0.0f, -12.0f, 0.0f));
    CharacterFixture fixture;
    std::string error;
    if (!CharacterFixture::Parse(".....P.....\n...........\n###########\n", fixture, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    RaycastCharacterController* controller = nullptr;
    BenchInput* input = nullptr;
    {
        BuildScope build;
        fixture.Build();
        GameObject* character = BuildCharacter(fixture.StartPosition());
        BuildPlayerHub(character);
        controller = character->GetComponent<RaycastCharacterController>();
        input = character->AddComponent<BenchInput>();
        controller->touchControls = input;
    }
    engine.RunFrames(30);
    CharacterAnimatorFrame frame(*controller, *input);
    for (auto _ : state) frame.Step();
}
BENCHMARK(BM_AnimatorOneCharacterFrame)->Unit(benchmark::kMicrosecond);

// The same frame in a generated Meteor mine, with the player hub's frame (depth, the deepest level, the
// tiles-mined milestones) and the swing's strikes on the mine coming from the animator's events. A tile
// is counted mined every half second, so a milestone is submitted every 25 seconds, to a service kept
// in memory (the local one writes a file, which is the store's cost).
void BM_AnimatorAndHubOneCharacterFrame(benchmark::State& state) {
    TemporaryFolder folder("lodestar-bench-hub");
    Paths::SetDataDir(folder.path());
    RegisterSaveTypes();
    Engine engine;
    engine.Add<Achievements>(std::make_unique<AchievementsRecorder>());
    Physics::SetGravity(Vector3(0.0f, -12.0f, 0.0f));
    LoadingSceneMine mine;
    {
        BuildScope build;
        auto* levels = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        levels->saveSlot = 1;
        mine = LoadingScene::BuildMine();
        mine.mineGenerator->loading = true;
    }
    mine.mineGenerator->GenerateMineWithoutWaits();
    RaycastCharacterController* controller = nullptr;
    BenchInput* input = nullptr;
    PlayerManager* player = nullptr;
    {
        BuildScope build;
        GameObject* character = BuildCharacter(Vector3::zero());
        player = BuildPlayerHub(character);
        controller = character->GetComponent<RaycastCharacterController>();
        input = character->AddComponent<BenchInput>();
        controller->touchControls = input;
    }
    engine.RunFrames(30);
    CharacterAnimatorFrame frame(*controller, *input);
    for (auto _ : state) {
        if (frame.frame() % 30 == 0) ++player->playerStats.totalTilesMined;
        player->Update();
        frame.Step();
    }
    Paths::Reset();
}
BENCHMARK(BM_AnimatorAndHubOneCharacterFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lodestar
