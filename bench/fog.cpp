#include "mine/FOWImageEffect.h"
#include "mine/FOWRevealer.h"
#include "mine/FOWSystem.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/PresentationSystems.h"
#include "platform/render/RenderImage.h"
#include "platform/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace lodestar {
namespace {

// The worker's recomputation, run here on the benchmark's thread.
class BenchFog : public FOWSystem {
public:
    void Recompute() {
        std::lock_guard lock(BufferLock());
        UpdateBuffer();
    }
    State state() const { return mState.load(); }
};

// The default 256 x 256 fog over 20 revealers spread over the mine, each with the given range.
BenchFog* MakeFog(float range, float updateFrequency) {
    BuildScope build;
    auto* fog = GameObject::Create("FOWSystem")->AddComponent<BenchFog>();
    fog->raycastMask = 0;
    fog->updateFrequency = updateFrequency;
    fog->transform()->SetPosition(Vector3(128, 128, 0));
    for (int i = 0; i < 20; ++i) {
        GameObject* go = GameObject::Create("Revealer");
        go->transform()->SetPosition(Vector3(20.0f + (i % 5) * 50.0f, 30.0f + (i / 5) * 50.0f, 0));
        go->AddComponent<FOWRevealer>()->range = Vector2(range, range);
    }
    return fog;
}

// One worker update: revealers, two blur passes, the explored channel. Arg: the revealers' range
// (5 is the prospector bot, 5.5 the best flashlight, 30 the revealer's default).
void BM_FogWorkerUpdate(benchmark::State& state) {
    Engine engine;
    BenchFog* fog = MakeFog(static_cast<float>(state.range(0)), 1e6f);
    engine.Step();  // start, and the revealers take their places
    for (auto _ : state) fog->Recompute();
}
BENCHMARK(BM_FogWorkerUpdate)->Arg(5)->Arg(30)->Unit(benchmark::kMillisecond);

// The main thread's longest wait for the fog's lock while the worker recomputes. Each iteration is one
// frame: the engine's step (the fog's hooks and the 20 revealers take the lock), then eight cell reveals
// and visibility checks spread over the frame (digging and FOWRenderers make them), each timed: their
// own work is a few bytes, so their time is the wait. Arg: updateFrequency in milliseconds (0: the
// worker recomputes as often as the main thread lets it, the worst case).
void BM_FogMainThreadLockWait(benchmark::State& state) {
    Engine engine;
    BenchFog* fog = MakeFog(5, static_cast<float>(state.range(0)) / 1000.0f);
    engine.Step();
    double longest = 0.0;
    int64_t updates = 0, waited = 0;
    for (auto _ : state) {
        bool handOver = fog->state() == FOWSystem::State::UpdateTexture0;
        engine.Step();
        updates += handOver ? 1 : 0;
        for (int i = 0; i < 8; ++i) {
            // Frames are 16.7 ms apart in play; here 1.6 ms, so that the worker's updates overlap them.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            auto t0 = std::chrono::steady_clock::now();
            if (i % 2 == 0)
                fog->SetRevealedIndexFromTileIndex(10 + i, 20, 255);
            else
                benchmark::DoNotOptimize(fog->IsVisible(Vector3(static_cast<float>(i), 3, 0)));
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            longest = std::max(longest, ms);
            waited += ms > 0.05 ? 1 : 0;
        }
    }
    state.counters["longest_wait_ms"] = longest;
    state.counters["calls_over_50us"] = static_cast<double>(waited);
    state.counters["worker_updates"] = static_cast<double>(updates);
}
BENCHMARK(BM_FogMainThreadLockWait)->Arg(0)->Arg(250)->Iterations(1000)->Unit(benchmark::kMillisecond);

// The fog pass of one frame at 1280 x 720 with the software renderer: copying the camera's picture and
// drawing the fog over it, for a level's view of 40 x 22.5 cells.
void BM_FogPassSoftware(benchmark::State& state) {
    Engine engine(EngineConfig{true, 1.0f / 60.0f});
    PresentationOptions options;
    PresentationSystems::AddTo(engine, options);
    Renderer& renderer = *engine.Get<Renderer>();
    BenchFog* fog = MakeFog(5, 0.25f);
    GameObject* eye = GameObject::Create("Main Camera");
    Camera* cam = eye->AddComponent<Camera>();
    float distance = 11.25f / Mathf::Tan(30.0f * Mathf::Deg2Rad);
    eye->transform()->SetPosition(Vector3(80, 60, -distance));
    auto* effect = eye->AddComponent<FOWImageEffect>();
    engine.RunFrames(30);
    auto a = renderer.backend().CreateTargetTexture(renderer.width(), renderer.height());
    auto b = renderer.backend().CreateTargetTexture(renderer.width(), renderer.height());
    RenderImage source(renderer, a.get(), cam), destination(renderer, b.get(), cam);
    for (auto _ : state) {
        effect->OnRenderImage(source, destination);
        renderer.backend().SetTarget(nullptr);
    }
    benchmark::DoNotOptimize(fog);
}
BENCHMARK(BM_FogPassSoftware)->Unit(benchmark::kMillisecond);

// A whole frame of that view with and without the fog (arg 1 / 0): what the pass adds, the camera's
// picture drawn into a texture and copied to the screen included.
void BM_FogFrameSoftware(benchmark::State& state) {
    Engine engine(EngineConfig{true, 1.0f / 60.0f});
    PresentationOptions options;
    PresentationSystems::AddTo(engine, options);
    MakeFog(5, 0.25f);
    GameObject* eye = GameObject::Create("Main Camera");
    eye->AddComponent<Camera>();
    float distance = 11.25f / Mathf::Tan(30.0f * Mathf::Deg2Rad);
    eye->transform()->SetPosition(Vector3(80, 60, -distance));
    if (state.range(0) != 0) eye->AddComponent<FOWImageEffect>();
    engine.RunFrames(30);
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_FogFrameSoftware)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lodestar
