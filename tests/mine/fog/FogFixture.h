#pragma once

#include "game/LevelManager.h"
#include "mine/FOWSystem.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/render/PresentationTestEngine.h"
#include "scenes/LoadingScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace lodestar {

// The loading scene's mine of a world and slot, as its builder makes it; tweak runs before the wake-ups.
inline LoadingSceneMine BuildLoadingMine(Level_Enum world, int slot,
                                         const std::function<void(LoadingSceneMine&)>& tweak = {}) {
    BuildScope build;
    auto* level = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    level->currentLevel = world;
    level->saveSlot = slot;
    LoadingSceneMine mine = LoadingScene::BuildMine();
    if (tweak) tweak(mine);
    return mine;
}

// A fog whose recomputation the tests run themselves, with its buffers in reach.
class TestFog : public FOWSystem {
public:
    using FOWSystem::BlurVisibility;
    using FOWSystem::RevealMap;
    using FOWSystem::RevealUsingRadius;
    using FOWSystem::UpdateTexture;

    void Recompute() {
        std::lock_guard lock(BufferLock());
        UpdateBuffer();
    }
    Color32& B0(int x, int y) { return Texel(mBuffer0, x, y); }
    Color32& B1(int x, int y) { return Texel(mBuffer1, x, y); }
    int& H(int x, int y) { return Height(x, y); }
    void ClearSeen() {
        for (Color32& c : mBuffer1) c.r = 0;
    }
    State state() const { return mState.load(); }
    void SetState(State s) { mState = s; }
    void SetBlendFactor(float f) { mBlendFactor = f; }
    void SetElapsed(float seconds) { mElapsed = seconds; }
    Vector3 origin() const { return mOrigin; }
    static size_t RevealerCount() { return mRevealers.size(); }

    // The seen-now channel of a window as text, the top row (highest y) first: '#' lit, '+' graded, '.' dark.
    std::vector<std::string> SeenMask(int x0, int y0, int width, int height) {
        std::vector<std::string> rows;
        for (int y = y0 + height - 1; y >= y0; --y) {
            std::string row;
            for (int x = x0; x < x0 + width; ++x) {
                uint8_t r = B1(x, y).r;
                row += r == 255 ? '#' : (r > 0 ? '+' : '.');
            }
            rows.push_back(row);
        }
        return rows;
    }
};

// A headless engine with a small fog whose texel (x, y) is centred on the world point (x, y).
// With pixels, the renderer is the offscreen software one; else the null renderer.
class FogFixture : public ::testing::Test {
protected:
    explicit FogFixture(bool pixels = false, int width = 1280, int height = 720)
        : world(pixels, width, height), engine(world.engine) {}

    void TearDown() override {
        for (auto& r : revealers_) FOWSystem::DeleteRevealer(r);
    }

    TestFog* MakeFog(int size = 16, const std::function<void(TestFog&)>& tweak = {}) {
        BuildScope build;
        fog = GameObject::Create("FOWSystem")->AddComponent<TestFog>();
        fog->worldSize_x = fog->worldSize_y = fog->max_x = size;
        fog->raycastMask = 0;
        fog->updateFrequency = 1e6f;  // the tests recompute when they choose
        fog->transform()->SetPosition(Vector3(size * 0.5f, size * 0.5f, 0.0f));
        if (tweak) tweak(*fog);
        return fog;
    }
    // Wakes and starts what was built.
    void Start() { engine.Step(); }

    // A revealer made straight through the fog's interface (deleted again after the test).
    std::shared_ptr<FOWSystem::Revealer> Light(Vector3 pos, float inner, float outer,
                                               FOWSystem::LOSChecks los = FOWSystem::LOSChecks::None) {
        auto r = FOWSystem::CreateRevealer();
        std::lock_guard lock(FOWSystem::BufferLock());
        r->pos = pos;
        r->inner = inner;
        r->outer = outer;
        r->los = los;
        r->isActive = true;
        revealers_.push_back(r);
        return r;
    }

    // Waits for the worker (it answers within milliseconds), stepping frames between looks when asked;
    // false after 5 s.
    bool WaitFor(const std::function<bool()>& done, bool stepping = false) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (stepping) engine.Step();
        }
        return true;
    }

    PresentationTestEngine world;
    Engine& engine;
    TestFog* fog = nullptr;

private:
    std::vector<std::shared_ptr<FOWSystem::Revealer>> revealers_;
};

}  // namespace lodestar
