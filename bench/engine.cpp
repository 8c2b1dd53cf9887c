#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <benchmark/benchmark.h>

namespace lodestar {
namespace {

struct Ticker : Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

// 10,000 objects with an Update each, stepped frame by frame: the per-object, per-frame cost
// of the frame loop itself.
void BM_EngineFrameWith10000Updates(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 10000; ++i) GameObject::Create("t")->AddComponent<Ticker>();
    engine.Step();
    for (auto _ : state) engine.Step();
    state.counters["ns_per_object_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 10000.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineFrameWith10000Updates)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lodestar
