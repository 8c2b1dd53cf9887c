#include "mine/FOWRevealer.h"
#include "mine/fog/FogFixture.h"
#include "platform/physics/BoxCollider.h"

#include <gtest/gtest.h>

namespace lodestar {
namespace {

using LOS = FOWSystem::LOSChecks;

// A 16 x 16 fog (texel (x, y) on the world point (x, y)) over a pillar that stands below column 8:
// the height grid casts down from every texel, so column 8 rises over rows 0 to 9, highest at the bottom.
class FogSight : public FogFixture {
protected:
    void SetUp() override {
        GameObject* pillar = GameObject::Create("Pillar");
        pillar->transform()->SetPosition(Vector3(8, -5, 0));
        pillar->AddComponent<BoxCollider>()->SetSize(Vector3(1, 9, 1));
        MakeFog(16, [](TestFog& f) {
            f.raycastMask = LayerMask::Everything;
            f.raycastRadius = 0;
        });
        Start();
    }
    FOWSystem::Revealer Revealer(Vector3 pos, float inner, float outer, LOS los) {
        FOWSystem::Revealer r;
        r.pos = pos;
        r.inner = inner;
        r.outer = outer;
        r.los = los;
        r.isActive = true;
        return r;
    }
};

TEST_F(FogSight, HeightGridIsSampledDownwardFromEveryTexel) {
    EXPECT_EQ(fog->WorldToGridHeight(5), 128);  // 127.5 rounds to even
    EXPECT_EQ(fog->WorldToGridHeight(-1), 0);
    EXPECT_EQ(fog->WorldToGridHeight(30), 255);
    // The cast from (8, y) meets the pillar's top at -0.5 after y + 0.5 of its 10 units.
    EXPECT_EQ(fog->H(8, 0), 242);
    EXPECT_EQ(fog->H(8, 2), 191);
    EXPECT_EQ(fog->H(8, 9), 13);
    EXPECT_EQ(fog->H(8, 10), 0) << "beyond the cast's reach";
    EXPECT_EQ(fog->H(7, 0), 0);
    EXPECT_EQ(fog->H(9, 3), 0);

    // A sphere cast stops its radius short and counts from the sphere's bottom.
    fog->raycastRadius = 1;
    fog->CreateGrid();
    EXPECT_NEAR(fog->H(8, 5), 115, 1);
    EXPECT_EQ(fog->H(8, 0), 0) << "a sphere that starts in the pillar does not hit it";
}

TEST_F(FogSight, ThePillarBlocksSightAndItsFaceIsLit) {
    // Sight height from y = 2: 51; tolerance 0.4 of 10 units: 10.
    auto r = Revealer(Vector3(4, 2, 0), 1.5f, 6, LOS::EveryUpdate);
    fog->ClearSeen();
    fog->RevealUsingLOS(r, 1);
    // Columns 0 to 9 of rows 0 to 7 (the box stops at x 10 and y 8).
    EXPECT_EQ(fog->SeenMask(0, 0, 11, 8), (std::vector<std::string>{
                                              ".#######...",
                                              "#########..",
                                              "#########..",
                                              "#########..",
                                              "#########..",
                                              "#########..",
                                              "#########..",
                                              "#########..",
                                          }));
    EXPECT_EQ(fog->B1(8, 2), Color32(255, 255, 255, 255));

    // Without the pillar the same light reaches past it.
    for (int y = 0; y < 16; ++y) fog->H(8, y) = 0;
    fog->ClearSeen();
    fog->RevealUsingLOS(r, 1);
    EXPECT_EQ(fog->B1(9, 2).r, 255);
}

TEST_F(FogSight, ItsOwnTexelAndTheInnerRangeAreAlwaysLit) {
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) fog->H(x, y) = 255;
    auto r = Revealer(Vector3(6, 6, 0), 1.5f, 5, LOS::EveryUpdate);
    fog->ClearSeen();
    fog->RevealUsingLOS(r, 1);
    // The cross within 1.5, and the four texels two away on the axes, where the sight line starts.
    EXPECT_EQ(fog->SeenMask(3, 3, 7, 7), (std::vector<std::string>{
                                             ".......",
                                             "...#...",
                                             "..###..",
                                             ".#####.",
                                             "..###..",
                                             "...#...",
                                             ".......",
                                         }));
}

TEST_F(FogSight, TheCacheLightsWhatTheLineOfSightDidUntilItIsRebuilt) {
    GameObject* bot = GameObject::Create("Bot");
    bot->transform()->SetPosition(Vector3(4, 2, 0));
    auto* revealer = bot->AddComponent<FOWRevealer>();
    revealer->range = Vector2(1.5f, 6);
    revealer->lineOfSightCheck = LOS::OnlyOnce;
    engine.Step();  // the revealer takes its place and range
    FOWSystem::Revealer& r = *revealer->mRevealer;

    fog->ClearSeen();
    fog->RevealUsingLOS(r, 1);
    const auto bySight = fog->SeenMask(0, 0, 16, 16);
    fog->ClearSeen();
    fog->RevealUsingCache(r, 1);
    EXPECT_EQ(fog->SeenMask(0, 0, 16, 16), bySight);
    ASSERT_TRUE(r.cachedBuffer.has_value());
    // The box from -2 to 10 and -4 to 8, unclamped.
    EXPECT_EQ(r.cachedX, -2);
    EXPECT_EQ(r.cachedY, -4);
    EXPECT_EQ(r.cachedSize, 12);
    EXPECT_EQ(r.cachedHeight, 12);

    // The pillar goes, the cache stays; every frame keeps it for this revealer.
    for (int y = 0; y < 16; ++y) fog->H(8, y) = 0;
    engine.Step();
    fog->ClearSeen();
    fog->RevealUsingCache(r, 1);
    EXPECT_EQ(fog->B1(9, 2).r, 0);
    revealer->Rebuild();
    fog->ClearSeen();
    fog->RevealUsingCache(r, 1);
    EXPECT_EQ(fog->B1(9, 2).r, 255);

    // Any other check drops the square every frame.
    revealer->lineOfSightCheck = LOS::EveryUpdate;
    engine.Step();
    EXPECT_FALSE(r.cachedBuffer.has_value());
}

TEST_F(FogSight, ACacheTallerThanWideKeepsBothSides) {
    // 1.5 and 12.5 round to 2 and 12, 2.5 and 13.5 to 2 and 14: 10 wide, 12 high (D30).
    auto r = Revealer(Vector3(7, 8, 0), 1.5f, 5.5f, LOS::OnlyOnce);
    fog->ClearSeen();
    fog->RevealUsingCache(r, 1);
    EXPECT_EQ(r.cachedSize, 10);
    EXPECT_EQ(r.cachedHeight, 12);
    EXPECT_EQ(r.cachedBuffer->size(), 120u);
    const auto byCache = fog->SeenMask(0, 0, 16, 16);
    fog->ClearSeen();
    fog->RevealUsingLOS(r, 1);
    EXPECT_EQ(fog->SeenMask(0, 0, 16, 16), byCache);
    EXPECT_EQ(fog->B1(7, 13).r, 255) << "the top row of the taller side";
}

TEST_F(FogSight, TheRecomputationPicksTheRevealByTheRevealersCheck) {
    fog->textureBlendTime = 0;
    fog->blurIterations = 0;
    auto plain = Light(Vector3(12, 12, 0), 1, 1.5f, LOS::None);
    auto sight = Light(Vector3(4, 2, 0), 1.5f, 6, LOS::EveryUpdate);
    fog->Recompute();
    EXPECT_EQ(fog->B1(12, 13).r, 255);
    EXPECT_EQ(fog->B1(12, 13).b, 0) << "a plain circle sets seen-now only";
    EXPECT_EQ(fog->B1(8, 2), Color32(255, 255, 255, 255));
    EXPECT_EQ(fog->B1(9, 2).r, 0);
    EXPECT_FALSE(sight->cachedBuffer.has_value());
}

}  // namespace
}  // namespace lodestar
