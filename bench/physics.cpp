// The physics world under a full mine: 128 x 128 tile colliders (16,384 cells), the controller's short
// probe rays in it, digging, and a physics step with 50 loose bodies on it.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TileCollider.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace lodestar;

constexpr int kSide = 128;

// A mine layer with its top-left corner at the origin; rows above firstSolidRow are dug out.
TileCollider* Mine(int firstSolidRow = 0) {
    GameObject* layer = GameObject::Create("Mine");
    layer->layer = 15;
    auto* tiles = layer->AddComponent<TileCollider>();
    for (int r = firstSolidRow; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c) tiles->SetCellSolid(r, c, true);
    return tiles;
}

void BM_BuildTileColliders16384(benchmark::State& state) {
    Engine engine{EngineConfig{true, 0.02f}};
    for (auto _ : state) {
        TileCollider* tiles = Mine();
        benchmark::DoNotOptimize(tiles);
        state.PauseTiming();
        Object::Destroy(tiles->gameObject());
        engine.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildTileColliders16384)->Unit(benchmark::kMillisecond);

void BM_ProbeRayInFullMine(benchmark::State& state) {
    Engine engine{EngineConfig{true, 0.02f}};
    TileCollider* tiles = Mine();
    // The character stands in a dug cell in the middle of the mine; its probe looks one unit down.
    tiles->SetCellSolid(64, 64, false);
    const Vector3 origin(64.5f, -64.5f, 0.0f);
    const int mask = 1 << 15;
    RaycastHit hit;
    engine.Step();
    for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast(origin, Vector3::down(), hit, 1.0f, mask));
    if (hit.row != 65) state.SkipWithError("the probe missed the floor");
}
BENCHMARK(BM_ProbeRayInFullMine)->Unit(benchmark::kNanosecond);

// The same probe right after the character moved, in a mine that also holds 300 other colliders (trigger
// blocks, ladder pieces, loose ore): the query first brings what moved up to date, here the character
// alone, so the other colliders cost it nothing.
void BM_ProbeRayAfterMoveWith300Colliders(benchmark::State& state) {
    Engine engine{EngineConfig{true, 0.02f}};
    TileCollider* tiles = Mine();
    tiles->SetCellSolid(64, 64, false);
    for (int i = 0; i < 300; ++i) {
        GameObject* go = GameObject::Create("Thing");
        go->transform()->SetPosition({(i % 100) + 0.5f, -0.5f - (i / 100), 0.0f});
        go->AddComponent<BoxCollider>()->SetIsTrigger(i % 3 == 0);
    }
    GameObject* character = GameObject::Create("Character");
    character->AddComponent<BoxCollider>()->SetSize({0.5f, 0.8f, 1.0f});
    const int mask = 1 << 15;
    RaycastHit hit;
    engine.Step();
    int i = 0;
    for (auto _ : state) {
        character->transform()->SetPosition({64.5f + 0.001f * (i++ % 100), -64.5f, 0.0f});
        const Vector3 feet = character->transform()->position();
        benchmark::DoNotOptimize(Physics::Raycast(feet, Vector3::down(), hit, 1.0f, mask));
    }
}
BENCHMARK(BM_ProbeRayAfterMoveWith300Colliders)->Unit(benchmark::kNanosecond);

void BM_DigAndRefillOneCell(benchmark::State& state) {
    Engine engine{EngineConfig{true, 0.02f}};
    TileCollider* tiles = Mine();
    int i = 0;
    for (auto _ : state) {
        const int row = (i * 37) % kSide, column = (i * 53) % kSide;
        tiles->SetCellSolid(row, column, false);
        tiles->SetCellSolid(row, column, true);
        ++i;
    }
}
BENCHMARK(BM_DigAndRefillOneCell)->Unit(benchmark::kMicrosecond);

void BM_EraseWholeMine(benchmark::State& state) {
    Engine engine{EngineConfig{true, 0.02f}};
    for (auto _ : state) {
        state.PauseTiming();
        TileCollider* tiles = Mine();
        state.ResumeTiming();
        // In the order the cells were painted: the worst order for a body's fixture list.
        for (int r = 0; r < kSide; ++r)
            for (int c = 0; c < kSide; ++c) tiles->SetCellSolid(r, c, false);
        state.PauseTiming();
        Object::Destroy(tiles->gameObject());
        engine.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EraseWholeMine)->Unit(benchmark::kMillisecond);

// One physics step with 50 ore-sized bodies dropped into the mine's dug-out top, timed over the first
// 100 steps after each drop (falling, landing and piling up; not the cheap steps once they sleep).
void BM_PhysicsStepWith50Bodies(benchmark::State& state) {
    Engine engine{EngineConfig{true, 0.02f}};
    Mine(8);
    std::vector<GameObject*> bodies;
    auto drop = [&bodies]() {
        for (GameObject* go : bodies) Object::Destroy(go);
        bodies.clear();
        for (int i = 0; i < 50; ++i) {
            GameObject* go = GameObject::Create("Ore");
            go->layer = 9;
            go->transform()->SetPosition({10.0f + (i % 25) * 4.3f, -1.0f - (i / 25) * 2.0f, 0.0f});
            if (i % 2 == 0)
                go->AddComponent<BoxCollider>()->SetSize({0.6f, 0.6f, 1.0f});
            else
                go->AddComponent<SphereCollider>()->SetRadius(0.3f);
            go->AddComponent<Rigidbody>()->AddTorque({0, 0, (i % 5) - 2.0f}, ForceMode::VelocityChange);
            bodies.push_back(go);
        }
    };
    int steps = 0;
    for (auto _ : state) {
        if (steps++ % 100 == 0) {
            state.PauseTiming();
            drop();
            engine.Step();
            state.ResumeTiming();
        }
        engine.Step();
    }
}
BENCHMARK(BM_PhysicsStepWith50Bodies)->Unit(benchmark::kMicrosecond);

}  // namespace
