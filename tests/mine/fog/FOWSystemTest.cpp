/*
 * Checks the fog from single texels up to its worker thread. A texel holds what is seen now in red
 * and what has been explored in green, in an older image B0 and a current one B1. A recomputation
 * blends B0 toward B1, lights the revealers into red, blurs twice and raises green to the highest
 * red. The grid and reveal tests run these steps themselves; the thread tests step the engine and
 * follow the states from Blending through NeedUpdate, UpdateTexture0 and UpdateTexture1.
 */
#include "mine/FOWRevealer.h"
#include "mine/fog/FogFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/NullRenderBackend.h"

#include <gtest/gtest.h>

namespace lodestar {
namespace {

using State = FOWSystem::State;

class FogGrid : public FogFixture {};

TEST_F(FogGrid, TileIndicesMapOntoTexelRowsFromTheTopAndRefuseTheRest) {
    MakeFog(16);
    // (column, row + 1) of cell (row, column): row 0 is the top texel row 15.
    struct Case {
        int x, y, texelX, texelY;
    };
    // The row argument counts from 1 at the top, so the texel row is 16 - y: 5 gives 11 and 16
    // gives 0.
    for (Case c : {Case{3, 1, 3, 15}, Case{0, 16, 0, 0}, Case{15, 5, 15, 11}}) {
        fog->SetRevealedIndexFromTileIndex(c.x, c.y, 255);
        EXPECT_EQ(fog->B0(c.texelX, c.texelY).g, 255) << c.x << "," << c.y;
        EXPECT_EQ(fog->B1(c.texelX, c.texelY).g, 255) << c.x << "," << c.y;
        EXPECT_EQ(fog->GetRevealedBuffer()[static_cast<size_t>(c.texelY) * 16 + c.texelX], 255);
    }
    const std::vector<uint8_t> before = fog->GetRevealedBuffer();
    // One step outside each border: y 0 would be texel row 16, and y 17 would be row -1.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{-1, 5}, std::pair{16, 5}, std::pair{0, 17}}) {
        LogCapture log;
        fog->SetRevealedIndexFromTileIndex(x, y, 255);
        EXPECT_EQ(log.Lines(LogLevel::Warning), std::vector<std::string>{"Invalid index"}) << x << "," << y;
    }
    EXPECT_EQ(fog->GetRevealedBuffer(), before);
}

TEST_F(FogGrid, SavedFogLoadsInItsOwnSizeOrFromTheOlderLayoutAndOtherSizesAreIgnored) {
    MakeFog(16);
    std::vector<uint8_t> own(256);
    // The product wraps at 256, but 7 is odd, so all 256 bytes differ and a misplaced texel shows;
    // index 37 holds 259 - 256 = 3.
    for (size_t i = 0; i < own.size(); ++i) own[i] = static_cast<uint8_t>(i * 7);
    fog->SetRevealedBuffer(own);
    EXPECT_EQ(fog->GetRevealedBuffer(), own);
    EXPECT_EQ(fog->B0(5, 2).g, own[2 * 16 + 5]);

    // The older 512 x 512 layout: this grid is its last 16 rows.
    std::vector<uint8_t> old(512 * 512);
    // Row 496 of the old layout becomes row 0 here: texel (9, 0) gets 496 * 3 + 9 = 1497, which is
    // 217 as a byte.
    for (size_t i = 0; i < old.size(); ++i) old[i] = static_cast<uint8_t>((i / 512) * 3 + i % 512);
    fog->SetRevealedBuffer(old);
    for (int y : {0, 7, 15})
        for (int x : {0, 9, 15}) {
            EXPECT_EQ(fog->B1(x, y).g, old[512 * (512 - 16 + y) + x]) << x << "," << y;
            EXPECT_EQ(fog->B0(x, y).g, fog->B1(x, y).g);
        }

    const std::vector<uint8_t> before = fog->GetRevealedBuffer();
    LogCapture log;
    fog->SetRevealedBuffer(std::vector<uint8_t>(255, 9));
    EXPECT_EQ(fog->GetRevealedBuffer(), before);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(FogGrid, NearestTexelRoundsHalvesToEven) {
    MakeFog(16);
    fog->B0(2, 0).g = 255;
    EXPECT_TRUE(fog->IsExplored(Vector3(2.5f, 0, 0)));   // 2.5 -> 2
    EXPECT_TRUE(fog->IsExplored(Vector3(1.5f, 0, 0)));   // 1.5 -> 2
    EXPECT_FALSE(fog->IsExplored(Vector3(3.5f, 0, 0)));  // 3.5 -> 4
    EXPECT_TRUE(fog->IsExplored(Vector3(2.4f, -30, 0))) << "clamped into the grid";
    fog->B1(2, 0).r = 1;
    EXPECT_TRUE(fog->IsVisible(Vector3(2.4f, 0.2f, 0)));
    EXPECT_FALSE(fog->IsVisible(Vector3(3, 0, 0)));
}

TEST_F(FogGrid, AFogWithoutTexelsSeesNothingAndRefusesEveryIndex) {
    MakeFog(0);
    LogCapture log;
    fog->SetRevealedIndexFromTileIndex(0, 1, 255);
    EXPECT_TRUE(log.Contains("Invalid index"));
    EXPECT_FALSE(fog->IsVisible(Vector3()));
    EXPECT_FALSE(fog->IsExplored(Vector3()));
    EXPECT_TRUE(fog->GetRevealedBuffer().empty());
}

TEST_F(FogGrid, RevealsBeforeTheStartAreKept) {
    MakeFog(16);  // awake: the buffers exist (D30)
    fog->SetRevealedIndexFromTileIndex(4, 3, 255);
    Start();
    EXPECT_EQ(fog->B1(4, 13).g, 255);
    EXPECT_EQ(fog->GetRevealedBuffer()[13 * 16 + 4], 255);
}

class FogReveal : public FogFixture {};

TEST_F(FogReveal, RadiusSetsFollowTheIntegerRules) {
    MakeFog(16);
    Start();
    struct Case {
        const char* name;
        Vector3 pos;
        float inner, outer;
        std::vector<std::string> mask;  // texels (5..11) x (5..11), top row first
    };
    // A texel lights when its squared distance is below the squared radius taken as an integer,
    // inside a box whose upper edge is left out. For 1.5 that is 2 and not 2.25, so the diagonal
    // neighbours at 1 + 1 = 2 stay dark.
    const std::vector<Case> cases = {
        {"outer 1: its own texel", {8, 8}, 2, 1,
         {".......", ".......", ".......", "...#...", ".......", ".......", "......."}},
        {"outer 1.5: a cross", {8, 8}, 0, 1.5f,
         {".......", ".......", "...#...", "..###..", "...#...", ".......", "......."}},
        {"outer 2: distance 2 is not below 2", {8, 8}, 0, 2,
         {".......", ".......", "..###..", "..###..", "..###..", ".......", "......."}},
        // 5.5 and 10.5 round to 6 and 10: the box loses its top row and right column.
        {"outer 2.5 at 8: halves to even", {8, 8}, 0, 2.5f,
         {".......", ".......", ".####..", ".####..", ".####..", "..###..", "......."}},
        {"outer 2.5 at 7: 4.5 and 9.5 round to 4 and 10, the inner range plays no part", {7, 7}, 9, 2.5f,
         {".......", ".......", ".###...", "#####..", "#####..", "#####..", ".###..."}},
    };
    for (const Case& c : cases) {
        fog->ClearSeen();
        FOWSystem::Revealer r;
        r.pos = c.pos;
        r.inner = c.inner;
        r.outer = c.outer;
        fog->RevealUsingRadius(r, 1.0f);
        EXPECT_EQ(fog->SeenMask(5, 5, 7, 7), c.mask) << c.name;
    }
    // Off the grid the centre is clamped onto its edge.
    fog->ClearSeen();
    FOWSystem::Revealer r;
    r.pos = Vector3(-2, 8, 0);
    r.outer = 3;
    fog->RevealUsingRadius(r, 1.0f);
    // The box still comes from the real position, x from -5 up to but not including 1, so only
    // column 0 lights. Row 5 stays dark because its squared distance, 9, is not below 9.
    EXPECT_EQ(fog->SeenMask(0, 5, 3, 7), (std::vector<std::string>{"...", "#..", "#..", "#..", "#..", "#..", "..."}));
}

TEST_F(FogReveal, BlurAveragesNineTexelsWithTheEdgesClamped) {
    MakeFog(16);
    Start();
    fog->ClearSeen();
    fog->B1(8, 8).r = 255;
    fog->B1(0, 0).r = 255;
    fog->BlurVisibility();
    EXPECT_EQ(fog->B1(8, 8).r, 28);
    EXPECT_EQ(fog->B1(9, 9).r, 28);
    EXPECT_EQ(fog->B1(10, 8).r, 0);
    EXPECT_EQ(fog->B1(0, 0).r, 113);  // the corner counts itself four times
    EXPECT_EQ(fog->B1(1, 0).r, 56);
    EXPECT_EQ(fog->B1(1, 1).r, 28);
    fog->BlurVisibility();
    // The second pass averages a 3 x 3 square of 28: all nine at the centre, six one step aside
    // (168 / 9 = 18), four on the diagonal (112 / 9 = 12).
    const int expected[3][3] = {{28, 18, 9}, {18, 12, 6}, {9, 6, 3}};  // by |dy|, |dx|
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            EXPECT_EQ(fog->B1(8 + dx, 8 + dy).r, expected[std::abs(dy)][std::abs(dx)]) << dx << "," << dy;
}

TEST_F(FogReveal, ExploredKeepsTheHighestSeenValueThroughTheBlur) {
    MakeFog(16, [](TestFog& f) { f.textureBlendTime = 0; });
    Start();
    auto light = Light(Vector3(8, 8, 0), 0, 1);
    fog->SetRevealedIndexFromTileIndex(2, 1, 255);  // a dug cell
    fog->Recompute();
    EXPECT_EQ(fog->B1(8, 8).r, 28);
    EXPECT_EQ(fog->B1(8, 8).g, 28);
    EXPECT_EQ(fog->B1(9, 8).g, 18);
    EXPECT_EQ(fog->B1(2, 15).g, 255) << "the dug cell stays explored";
    {
        // The worker shares the revealers, so they change under its lock. Recompute takes the same
        // lock, so this block ends first.
        std::lock_guard lock(FOWSystem::BufferLock());
        light->pos = Vector3(2, 2, 0);
    }
    fog->Recompute();
    EXPECT_EQ(fog->B1(8, 8).r, 0);
    EXPECT_EQ(fog->B1(8, 8).g, 28);
    EXPECT_EQ(fog->B1(2, 2).g, 28);
    {
        std::lock_guard lock(FOWSystem::BufferLock());
        light->pos = Vector3(8, 8, 0);
        light->outer = 4;
    }
    fog->Recompute();
    // Radius 4 lights the whole 5 x 5 block round the centre, so two blurs still average nothing
    // but 255 there.
    EXPECT_EQ(fog->B1(8, 8).g, 255);
    EXPECT_TRUE(fog->IsExplored(Vector3(8, 8, 0)));
}

TEST_F(FogReveal, OldImageBlendsTowardTheCurrentOneByTheBlendItWillHaveReached) {
    MakeFog(16);
    Start();
    fog->B0(3, 3) = Color32(200, 10, 0, 40);
    fog->B1(3, 3) = Color32(100, 255, 255, 40);
    fog->SetBlendFactor(0.25f);
    fog->SetElapsed(0.25f);  // with a blend time of 1 the display will be half-way
    // The old image moves before the current one is redrawn: red goes from 200 half-way to 100.
    // With no revealer, B1 then loses its red but keeps its green.
    fog->Recompute();
    EXPECT_EQ(fog->B0(3, 3), Color32(150, 132, 127, 40));  // truncated: 132.5 and 127.5
    EXPECT_EQ(fog->B1(3, 3).r, 0);
    EXPECT_EQ(fog->B1(3, 3).g, 255);

    // With no blend time the blend counts as complete, whatever the factor says, so B0 takes the
    // whole old colour.
    fog->textureBlendTime = 0;
    fog->B0(3, 3) = Color32(200, 10, 0, 40);
    fog->B1(3, 3) = Color32(100, 255, 7, 40);
    fog->SetBlendFactor(0);
    fog->Recompute();
    EXPECT_EQ(fog->B0(3, 3), Color32(100, 255, 7, 40));
}

TEST_F(FogReveal, RevealerComponentsLightUntilDisabledAndLeaveWhenDestroyed) {
    MakeFog(16, [](TestFog& f) { f.textureBlendTime = 0; });
    GameObject* holder = GameObject::Create("Flashlight");
    holder->transform()->SetPosition(Vector3(8, 8, 0));
    auto* revealer = holder->AddComponent<FOWRevealer>();
    revealer->range = Vector2(1, 2);
    Start();
    fog->Recompute();
    const size_t count = TestFog::RevealerCount();
    // The first blur leaves 255 in the centre, 170 beside it and 113 on the corners; the second
    // gives (255 + 4 * 170 + 4 * 113) / 9 = 154.
    EXPECT_EQ(fog->B1(8, 8).r, 154);  // a 3 x 3 square, blurred twice

    revealer->SetEnabled(false);
    // No frame runs before this, so disabling has to darken the light at once; the two changes
    // below are given a frame first.
    fog->Recompute();
    EXPECT_EQ(fog->B1(8, 8).r, 0);
    revealer->SetEnabled(true);
    engine.Step();
    fog->Recompute();
    EXPECT_GT(fog->B1(8, 8).r, 100);
    revealer->isActive = false;
    engine.Step();
    fog->Recompute();
    EXPECT_EQ(fog->B1(8, 8).r, 0);

    Object::Destroy(holder);
    engine.Step();
    fog->Recompute();
    // The revealer list is static and shared between fogs, so only the difference from the earlier
    // count means anything.
    EXPECT_EQ(TestFog::RevealerCount(), count - 1);
}

class FogThread : public FogFixture {};

TEST_F(FogThread, StateMachineHandsResultsOverAndUploadsOneTextureAFrame) {
    MakeFog(16, [](TestFog& f) { f.updateFrequency = 0.26f; });
    Start();
    ASSERT_NE(fog->texture0(), nullptr);
    EXPECT_EQ(fog->texture0()->width(), 16);
    EXPECT_EQ(fog->state(), State::Blending);
    const float due = Time::time() + 0.26f;
    // Stops one frame short of the update, so the light is in place before the request goes out.
    // At 60 frames a second, 0.26 s falls between frames 15 and 16.
    while (Time::time() + Time::deltaTime() <= due) {
        engine.Step();
        EXPECT_EQ(fog->state(), State::Blending) << Time::time();
    }
    auto light = Light(Vector3(8, 8, 0), 0, 3);
    engine.Step();
    EXPECT_EQ(fog->state(), State::NeedUpdate);
    // Waits without stepping, since the next frame would already take the result over and upload
    // it.
    ASSERT_TRUE(WaitFor([&] { return fog->state() == State::UpdateTexture0; }));

    const uint64_t v0 = fog->texture0()->version(), v1 = fog->texture1()->version();
    engine.Step();
    EXPECT_EQ(fog->state(), State::UpdateTexture1);
    // The blend starts again at 0 with the first upload and has moved on by one frame at the
    // second.
    EXPECT_EQ(fog->blendFactor(), 0.0f);
    EXPECT_GT(fog->texture0()->version(), v0);
    EXPECT_EQ(fog->texture1()->version(), v1);
    engine.Step();
    EXPECT_EQ(fog->state(), State::Blending);
    EXPECT_GT(fog->texture1()->version(), v1);
    // Texture row y holds texel row y.
    EXPECT_EQ(fog->texture1()->GetPixel(8, 8), fog->B1(8, 8));
    EXPECT_GT(fog->texture1()->GetPixel(8, 8).r, 0);
    EXPECT_NEAR(fog->blendFactor(), 1.0f / 60.0f, 1e-5f);
    engine.RunFrames(10);
    EXPECT_EQ(fog->state(), State::Blending);
    EXPECT_NEAR(fog->blendFactor(), 11.0f / 60.0f, 1e-4f);
}

TEST_F(FogThread, WithoutABlendTimeTheBlendIsAlwaysFinished) {
    MakeFog(16, [](TestFog& f) {
        f.updateFrequency = 0;
        f.textureBlendTime = 0;
    });
    Start();
    int uploads = 0;
    for (int frame = 0; frame < 400 && uploads < 3; ++frame) {
        // Looked at before the step, which leaves this state. An answer that comes in between goes
        // uncounted and only costs another round.
        bool handOver = fog->state() == State::UpdateTexture0;
        engine.Step();
        EXPECT_EQ(fog->blendFactor(), 1.0f);
        if (handOver) ++uploads;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(uploads, 3);
}

TEST_F(FogThread, ANewScreenHeightRemakesBothTexturesFromTheBuffers) {
    MakeFog(16);
    Start();
    auto old0 = fog->texture0(), old1 = fog->texture1();
    fog->B0(1, 2).g = 77;
    fog->B1(1, 2).g = 99;
    static_cast<NullRenderBackend&>(world.renderer().backend()).Resize(1280, 800);
    fog->SetState(State::UpdateTexture0);  // as if the worker had answered
    engine.Step();
    EXPECT_NE(fog->texture0(), old0);
    EXPECT_NE(fog->texture1(), old1);
    EXPECT_EQ(fog->texture0()->GetPixel(1, 2).g, 77);
    EXPECT_EQ(fog->texture1()->GetPixel(1, 2).g, 99);
    EXPECT_EQ(fog->state(), State::Blending);
}

TEST_F(FogThread, DestroyingTheFogWhileItsWorkerRunsStopsIt) {
    // Rounds differ in how many frames follow the first answer, 0 to 7, so the destruction can
    // meet the worker at different points.
    for (int round = 0; round < 8; ++round) {
        MakeFog(64, [](TestFog& f) { f.updateFrequency = 0; });
        std::vector<GameObject*> lights;
        for (int i = 0; i < 20; ++i) {
            GameObject* go = GameObject::Create("Bot");
            go->transform()->SetPosition(Vector3(3.0f * i, 2.0f * i, 0));
            go->AddComponent<FOWRevealer>()->range = Vector2(5, 5);
            lights.push_back(go);
        }
        Start();
        // Frames must run during this wait, as the engine's step is what asks the worker for an
        // update.
        ASSERT_TRUE(WaitFor([&] { return fog->state() != State::Blending && fog->state() != State::NeedUpdate; }, true));
        engine.RunFrames(round);
        // Mid-update or not: destroy joins the worker, and the revealers leave with their objects.
        Object::Destroy(fog->gameObject());
        // In odd rounds the lights outlive their fog and stay in the scene for the next one.
        if (round % 2 == 0)
            for (GameObject* go : lights) Object::Destroy(go);
        engine.Step();
    }
}

}  // namespace
}  // namespace lodestar
