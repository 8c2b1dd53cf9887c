#include "mine/MineWorkFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "player/MiningLaserBullet.h"
#include "player/MiningLaserChargedBullet.h"
#include "scenes/PlayerSceneTemplates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lodestar {
namespace {

constexpr int kRow = 55;
constexpr int kFirst = 45, kLength = 40;

// Shots fired by hand along row 55 of the mine's work area, from the scene's own templates.
class LaserShots : public MineWork {
protected:
    void SetUp() override {
        MineWork::SetUp();
        for (int c = 40; c <= 90; ++c) Empty(kRow, c);
        Forget();
    }

    // A row of tiles from kFirst on: ground, with fixed stone and iron among it, which the laser
    // breaks too.
    void PaintRow(int length = kLength) {
        for (int c = kFirst; c < kFirst + length; ++c) {
            const int i = c - kFirst;
            Paint(kRow, c, i % 7 == 3 ? Mine(TileType_ENUM::StoneNoFall) : i % 5 == 4 ? OreBrush(TileOre_ENUM::Iron)
                                                                                   : Mine(TileType_ENUM::Ground0));
        }
    }
    int Broken(int length = kLength) const {
        int n = 0;
        for (int c = kFirst; c < kFirst + length; ++c) n += EmptyAt(kRow, c) ? 1 : 0;
        return n;
    }
    Vector3 Cell(int r, int c) const { return ts().WorldPositionFromTileIndex(r, c); }

    // A charged shot as the weapon makes it: its share of the charge, scaled down by it, and its speed.
    GameObject* Charged(float percent, Vector3 from, Vector3 direction) {
        GameObject* shot = Object::Instantiate(PlayerSceneTemplates::ChargedBullet(), from, Quaternion::identity());
        shot->GetComponent<MiningLaserChargedBullet>()->bulletChargedPercentage = percent;
        shot->transform()->SetLocalScale(shot->transform()->localScale() * percent);
        shot->GetComponent<Rigidbody>()->SetVelocity(direction * (20.0f * percent));
        return shot;
    }
    GameObject* Normal(Vector3 from, Vector3 direction) {
        GameObject* shot = Object::Instantiate(PlayerSceneTemplates::NormalBullet(), from, Quaternion::identity());
        shot->GetComponent<Rigidbody>()->SetVelocity(direction * 5.0f);
        return shot;
    }
    // Frames until the shot is gone; false when it still flies after `seconds`.
    bool Fly(GameObject* shot, float seconds = 8.0f) {
        Ref<GameObject> alive = shot;
        const float until = Time::time() + seconds;
        while (alive && Time::time() < until) engine.Step();
        return !alive;
    }
    int Hits() const { return Effects("MineLaserHit"); }
};

TEST_F(LaserShots, AChargedShotBoresThroughAsManyTilesAsItsChargeAllows) {
    const struct {
        float percent;
        int broken;
    } shots[] = {{0.02f, 1}, {0.25f, 7}, {0.5f, 15}, {1.0f, 30}};
    for (const auto& s : shots) {
        SCOPED_TRACE(s.percent);
        PaintRow();
        Forget();
        const int hits = Hits();
        ASSERT_TRUE(Fly(Charged(s.percent, Cell(kRow, 42), Vector3(1, 0, 0))));
        EXPECT_EQ(Broken(), s.broken);
        // From the first tile on, none skipped.
        for (int c = kFirst; c < kFirst + kLength; ++c) EXPECT_EQ(EmptyAt(kRow, c), c < kFirst + s.broken) << c;
        EXPECT_EQ(static_cast<int>(fog->reveals.size()), s.broken) << "each broken tile lights the fog";
        EXPECT_EQ(Hits(), hits + 1) << "one hit effect, where it ends";
    }
}

TEST_F(LaserShots, ATileTheLaserCannotBreakStopsAChargedShot) {
    const int boundary = static_cast<int>(TileType_ENUM::Boundary);
    for (int c = kFirst; c < kFirst + 7; ++c)
        Paint(kRow, c, c == kFirst + 3 ? Mine(TileType_ENUM::Boundary) : Mine(TileType_ENUM::Ground0));
    ASSERT_TRUE(Fly(Charged(1.0f, Cell(kRow, 42), Vector3(1, 0, 0))));
    for (int c = kFirst; c < kFirst + 3; ++c) EXPECT_TRUE(EmptyAt(kRow, c)) << c;
    EXPECT_EQ(Type(kRow, kFirst + 3), boundary) << "the boundary stands";
    for (int c = kFirst + 4; c < kFirst + 7; ++c) EXPECT_FALSE(EmptyAt(kRow, c)) << "nothing beyond it: " << c;
}

TEST_F(LaserShots, ANormalShotBreaksTheFirstTileItMeetsInEveryDirection) {
    // From the middle of a cleared room, a tile two cells away each way, another behind it.
    const TileIndex centre{kRow, 70};
    EmptyRoom(centre, 4);
    const struct {
        const char* way;
        Vector3 direction;
        int dr, dc;
    } ways[] = {{"right", {1, 0, 0}, 0, 1}, {"left", {-1, 0, 0}, 0, -1}, {"up", {0, 1, 0}, -1, 0}, {"down", {0, -1, 0}, 1, 0}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        const TileIndex first{centre.row + 2 * w.dr, centre.column + 2 * w.dc};
        const TileIndex behind{centre.row + 3 * w.dr, centre.column + 3 * w.dc};
        Paint(first.row, first.column, Mine(TileType_ENUM::Ground0));
        Paint(behind.row, behind.column, Mine(TileType_ENUM::Ground0));
        Forget();
        ASSERT_TRUE(Fly(Normal(Cell(centre.row, centre.column), w.direction)));
        EXPECT_TRUE(EmptyAt(first.row, first.column));
        EXPECT_FALSE(EmptyAt(behind.row, behind.column));
        EXPECT_EQ(fog->reveals.size(), 1u);
        Empty(behind.row, behind.column);
    }
}

TEST_F(LaserShots, AShotEndsOnAnythingOnTheTilesLayerAndPassesEverythingElse) {
    PaintRow(3);
    // In the way: the character, a ladder, a loose pickup and a support; then a plank on the tiles' layer.
    float x = Cell(kRow, 41).x;
    for (const char* layer : {"Player", "Ladder", "Ore", "Support", "Background"}) {
        BuildScope build;
        GameObject* thing = GameObject::Create(layer);
        thing->layer = LayerMask::NameToLayer(layer);
        thing->transform()->SetPosition(Vector3(x, Cell(kRow, 41).y, 0.0f));
        thing->AddComponent<BoxCollider>()->SetSize(Vector3(0.3f, 0.3f, 1.0f));
        x += 0.6f;
    }
    const int hits = Hits();
    GameObject* shot = Normal(Cell(kRow, 40), Vector3(1, 0, 0));
    ASSERT_TRUE(Fly(shot));
    EXPECT_EQ(Broken(3), 0) << "it tried the empty cell it was in and ended";
    EXPECT_EQ(Hits(), hits + 1);
    // A charged shot (three tiles' worth) passes the plank's empty cell and bores on.
    GameObject* charged = Charged(0.125f, Cell(kRow, 40), Vector3(1, 0, 0));
    ASSERT_TRUE(Fly(charged));
    EXPECT_EQ(Broken(3), 3);
}

TEST_F(LaserShots, UnpausingGivesAShotBackItsSpeed) {
    GameObject* normal = Normal(Cell(kRow, 41), Vector3(1, 0, 0));
    GameObject* charged = Charged(0.5f, Cell(kRow, 41), Vector3(0, 1, 0));
    engine.Step();
    for (Rigidbody* body : {normal->GetComponent<Rigidbody>(), charged->GetComponent<Rigidbody>()}) body->SetVelocity(Vector3::zero());
    normal->GetComponent<MiningLaserBullet>()->OnUnpause();
    charged->GetComponent<MiningLaserChargedBullet>()->OnUnpause();
    EXPECT_EQ(normal->GetComponent<Rigidbody>()->velocity(), Vector3(5, 0, 0));
    EXPECT_EQ(charged->GetComponent<Rigidbody>()->velocity(), Vector3(0, 10, 0));
}

}  // namespace
}  // namespace lodestar
