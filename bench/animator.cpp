#include "movement/DirectionChecker.h"
#include "movement/PlayerModelAnimator.h"
#include "movement/RaycastCharacterController.h"
#include "movement/RaycastCharacterInput.h"
#include "platform/anim/Animator.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "scenes/CharacterBuilder.h"
#include "scenes/CharacterFixture.h"

#include <benchmark/benchmark.h>

#include <string>

namespace lodestar {
namespace {

class BenchInput : public RaycastCharacterInput {};

// The animator's share of one frame of the game's character: the player's animator (parameters, the
// turn, the ragdoll watch), its end-of-frame pass and the animator's own step through both layers,
// with the states changing a few times a second, a swing now and then and a turn every two seconds.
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
    auto* bridge = Object::FindObjectOfType<PlayerModelAnimator>();
    Animator* animator = bridge->animator;
    const CharacterState states[] = {CharacterState::WALKING, CharacterState::RUNNING, CharacterState::JUMPING,
                                     CharacterState::FALLING, CharacterState::IDLE};
    int frame = 0;
    CharacterState now = CharacterState::IDLE;
    for (auto _ : state) {
        if (frame % 20 == 0) {
            CharacterState next = states[(frame / 20) % 5];
            controller->CharacterAnimationEvent.Raise(next, now);
            now = next;
        }
        if (frame % 45 == 0)
            controller->CharacterMineAnimationEvent.Raise(
                frame % 90 == 0 ? CharacterMineState::MINEFORWARD : CharacterMineState::IDLE, CharacterMineState::IDLE);
        if (frame % 120 == 0) {
            input->SetX((frame / 120) % 2 == 0 ? -1.0f : 1.0f);
            controller->directionChecker->UpdateDirection(*controller);
        }
        bridge->Update();
        bridge->LateUpdate();
        animator->Advance(1.0f / 60.0f);
        ++frame;
    }
}
BENCHMARK(BM_AnimatorOneCharacterFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lodestar

BENCHMARK_MAIN();
