/*
 * Measures the time of one engine step, drawing included, over a scene that is built once and then
 * left alone. The benchmark sets up the engine and its presentation systems, a camera, a tile
 * layer, sprites and canvas labels, and takes one untimed step before the measured loop starts.
 * The layer answers the chunk cache's questions about its cells and hands its own drawing to that
 * cache.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/PresentationSystems.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TileChunkCache.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace lodestar {
namespace {

// A mine-sized layer of ground, ore and sky, drawn through the chunk cache like the game's layers.
struct Layer : Renderable, TileChunkSource {
    int rows() const override { return 60; }
    int columns() const override { return 90; }
    // One constant is enough because a cell's look depends only on its row and column. If lookAt
    // ever varied between frames, this number would have to vary with it.
    uint64_t chunkVersion(int, int) const override { return 1; }
    CellLook lookAt(int row, int column) const override {
        CellLook l;
        if (row < 4) return l;
        // Row 4 is tested first, so the surface holds no ore. Below it one column in eleven is
        // gold: in row 5, column 1 gives 7 + 15 = 22, a multiple of 11, and the next is column 12.
        std::string key = row == 4 ? "moon/ground_surface#0" : (column * 7 + row * 3) % 11 == 0 ? "ore/gold#1" : "moon/ground1#0";
        l.sprite = &ArtLibrary::Find(key);
        return l;
    }
    void Draw(RenderContext& ctx) override { cache.Draw(ctx, *this, transform()->position()); }
    TileChunkCache cache;
};

// The play view: 40 x 23 tiles at 1280 x 720 with the software renderer, 50 sprites, 20 texts.
void BM_RenderFrameSoftware(benchmark::State& state) {
    Engine engine(EngineConfig{true, 1.0f / 60.0f});
    PresentationOptions options;
    PresentationSystems::AddTo(engine, options);
    GameObject* camObject = GameObject::Create("Main Camera");
    Camera* cam = camObject->AddComponent<Camera>();
    // 32 pixels a tile: 40 tiles across and 22.5 high, so 23 rows are in view.
    float distance = 11.25f / Mathf::Tan(30.0f * Mathf::Deg2Rad);
    // Centred on column 45, the view spans x 25 to 65 and y -8.75 to -31.25, which lies inside the
    // layer, so ground fills the whole frame.
    camObject->transform()->SetPosition(Vector3(45.0f, -20.0f, -distance));
    cam->backgroundColor = Color(0.05f, 0.05f, 0.1f, 1.0f);
    GameObject::Create("Background")->AddComponent<Layer>();
    for (int i = 0; i < 50; ++i) {
        GameObject* go = GameObject::Create("Sprite");
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = ArtLibrary::Find(i % 2 ? "miner/default/walk1" : "pickup/diamond");
        // Ten across and five down, from (26, -12) to (62, -24), so all 50 are in view. The z of
        // -0.5 puts them between the camera and the layer at 0.
        go->transform()->SetPosition(Vector3(26.0f + (i % 10) * 4.0f, -12.0f - (i / 10) * 3.0f, -0.5f));
    }
    Transform* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>()->transform();
    for (int i = 0; i < 20; ++i) {
        RectTransform* rt = RectTransform::Create("Label", canvas);
        // Four columns and five rows; label 19 lands at (920, -260). Steps of 300 and 60 exceed
        // the 280 by 40 size, so labels do not overlap.
        rt->Place(Vector2(0, 1), Vector2(20.0f + (i % 4) * 300.0f, -20.0f - (i / 4) * 60.0f), Vector2(280, 40));
        rt->pivot = Vector2(0, 1);
        Text* t = rt->gameObject()->AddComponent<Text>();
        t->text = "Label " + std::to_string(i);
        t->fontSize = 24.0f;
        t->outline = 2.0f;
    }
    // The first frame's one-time work stays out of the measured loop.
    engine.Step();
    for (auto _ : state) engine.Step();
    // Read once after the loop, so this is the renderer's count as the last step left it, not an
    // average.
    state.counters["draw_calls"] = engine.Get<Renderer>()->drawCalls;
}
BENCHMARK(BM_RenderFrameSoftware)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace lodestar
