#include "movement/CharacterTouchControls.h"
#include "movement/RaycastCharacterController.h"
#include "movement/RaycastCharacterInput.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Physics.h"
#include "scenes/CharacterBuilder.h"
#include "scenes/CharacterFixture.h"

#include <benchmark/benchmark.h>

#include <string>

namespace lodestar {
namespace {

class BenchInput : public RaycastCharacterInput {};

// A mine 50 cells wide: ten rows of rock, a tunnel, ten more rows of rock (1,000 tile colliders).
std::string Mine() {
    std::string rock(50, '#'), tunnel(50, '.');
    tunnel[25] = 'P';
    std::string text;
    for (int r = 0; r < 10; ++r) text += rock + "\n";
    text += tunnel + "\n";
    for (int r = 0; r < 10; ++r) text += rock + "\n";
    return text;
}

// One controller step of the game's character walking to and fro along the tunnel.
void BM_ControllerStepIn1000Colliders(benchmark::State& state) {
    Engine engine;
    Physics::SetGravity(Vector3(0.0f, -12.0f, 0.0f));
    CharacterFixture fixture;
    std::string error;
    if (!CharacterFixture::Parse(Mine(), fixture, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    RaycastCharacterController* controller = nullptr;
    BenchInput* input = nullptr;
    int colliders = 0;
    {
        BuildScope build;
        colliders = fixture.Build();
        GameObject* character = BuildCharacter(fixture.StartPosition());
        BuildPlayerHub(character);
        controller = character->GetComponent<RaycastCharacterController>();
        input = character->AddComponent<BenchInput>();
        controller->touchControls = input;
    }
    engine.RunFrames(30);  // settle on the tunnel floor

    int step = 0;
    for (auto _ : state) {
        input->SetX((step++ / 120) % 2 == 0 ? 1.0f : -1.0f);
        controller->LateUpdate();
    }
    state.counters["colliders"] = colliders;
}
BENCHMARK(BM_ControllerStepIn1000Colliders)->Unit(benchmark::kMicrosecond);

// One whole frame of logic and physics in the platform park: the miner walking to and fro through
// every kind of platform, the movers, the rope and the barrel (no drawing, no window).
void BM_PlatformParkFrame(benchmark::State& state) {
    Engine engine;
    SceneManager::LoadScene("PlatformPark");
    engine.RunFrames(30);
    auto* touch = Object::FindObjectOfType<CharacterTouchControls>();
    if (touch == nullptr) {
        state.SkipWithError("no PlatformPark");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        if (frame % 120 == 0) touch->JoystickMove(Vector2((frame / 120) % 2 == 0 ? 1.0f : -1.0f, 0.0f));
        ++frame;
        engine.Step();
    }
}
BENCHMARK(BM_PlatformParkFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lodestar
