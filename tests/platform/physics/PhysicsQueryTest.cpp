/*
 * Checks layer names and the physics queries (rays, moving circles and overlaps) against small
 * scenes whose answers can be worked out by hand. The tests build objects with the PhysicsScene
 * helpers, then query through static Physics calls, mostly without running a frame in between, so
 * an edit must show in the very next query. The larger rule sets are tables: a loop runs one query
 * per row and compares the hit with the row's expected values, an empty name meaning that nothing
 * may be hit. Unit boxes reach 0.5 from their centre, which explains many of the expected
 * distances.
 */
#include "PhysicsScene.h"

#include "platform/core/Object.h"
#include "platform/core/Quaternion.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lodestar {
namespace {

// Absolute tolerance for distances, points and normals. The near-miss cases stay about 0.001 or
// more from their limit, so rounding of this size cannot turn a miss into a hit.
constexpr float kNear = 1e-4f;

TEST(PhysicsLayerMask, NamesMasksAndUnknowns) {
    const std::vector<std::pair<std::string, int>> named = {
        {"Default", 0},  {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},         {"UI", 5},
        {"Player", 8},   {"Ore", 9},           {"OtherPhysics", 10},  {"Support", 11},      {"Climable", 12},
        {"Ladder", 13},  {"ElevatorRange", 14}, {"Background", 15},   {"PassThrough", 16},
        {"LadderPassThrough", 17},             {"FallingTile", 20},   {"Latched", 22},      {"MiningLaser", 24}};
    // Both directions are checked, so two names that shared a number would fail on the way back.
    for (const auto& [name, layer] : named) {
        EXPECT_EQ(LayerMask::NameToLayer(name), layer) << name;
        EXPECT_EQ(LayerMask::LayerToName(layer), name);
    }
    for (int unnamed : {3, 6, 7, 18, 21, 23, 31}) EXPECT_EQ(LayerMask::LayerToName(unnamed), "") << unnamed;
    // An unknown name gives -1 because 0 is already a real layer, Default.
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    // Layer numbers are bit positions in a 32-bit mask, so 32 and -1 lie just outside both ends
    // and must give an empty name.
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");

    // The unknown name must add no bit: 8 and 9 give 256 | 512 = 768. Its -1 must not reach the
    // shift, since a negative shift count is undefined.
    EXPECT_EQ(LayerMask::GetMask({"Player", "Ore", "Nope"}), (1 << 8) | (1 << 9));
    EXPECT_EQ(LayerMask::AllExcept({"Ore", "Player", "OtherPhysics", "ElevatorRange"}),
              ~((1 << 9) | (1 << 8) | (1 << 10) | (1 << 14)));
    EXPECT_EQ(LayerMask::AllExcept({}), LayerMask::Everything);
    EXPECT_EQ(Physics::DefaultRaycastLayers, LayerMask::AllExcept({"Ignore Raycast"}));
}

// One scene that every ray case below looks at.
class PhysicsRaycast : public PhysicsScene {
protected:
    // All boxes are one unit wide, so Wall covers x 4.5 to 5.5 and Second x 7.5 to 8.5. The
    // objects are spread along the axes so that a ray from the origin meets one group at a time.
    // Moving any of them changes the distances in the table below.
    void SetUp() override {
        Box("Wall", {5, 0, 0});
        Box("Second", {8, 0, 0});
        // Trigger stands between the origin and Player, so switching triggers off must let the
        // upward ray go on from 4.5 to Player's face at 9.5.
        Box("Trigger", {0, 5, 0})->GetComponent<BoxCollider>()->SetIsTrigger(true);
        // This box and the inactive one lie on the way down to Ball. A query that failed to skip
        // either would stop at 4.5 or 6.5 instead of reaching Ball's top at 9.
        Box("Disabled", {0, -5, 0})->GetComponent<BoxCollider>()->SetEnabled(false);
        Box("Inactive", {0, -7, 0})->SetActive(false);
        Box("Ignored", {-5, 0, 0}, Vector3::one(), LayerMask::NameToLayer("Ignore Raycast"));
        Box("Player", {0, 10, 0}, Vector3::one(), LayerMask::NameToLayer("Player"));
        Circle("Ball", {0, -10, 0}, 1.0f);
        // Turned by 45 degrees, the box has its corners 0.7071 from its centre, straight above,
        // below and to the sides.
        Box("Diamond", {-5, -5, 0})->transform()->SetRotation(Quaternion::Euler(0, 0, 45));
    }
};

TEST_F(PhysicsRaycast, RulesTable) {
    struct Case {
        const char* name;
        Vector3 origin;
        Vector3 direction;
        float maxDistance;
        int mask;
        bool triggers;
        const char* hit;  // "" for no hit
        float distance;
        Vector3 normal;
    };
    const float inf = Mathf::Infinity;
    const int all = LayerMask::Everything;
    const int def = Physics::DefaultRaycastLayers;
    // The square root of one half serves twice: as the half diagonal of a unit box and as each
    // component of the normal of a face turned by 45 degrees.
    const float r = 0.70710678f;
    // A collider that holds the origin is skipped, and the maximum distance is inclusive. In the
    // last row the ray starts 0.2 to the right of Diamond's centre, where the sloping edge is at y
    // -5 + r - 0.2, so the distance is 5 - r + 0.2, about 4.493.
    const std::vector<Case> cases = {
        {"near face", {0, 0, 0}, {1, 0, 0}, inf, def, true, "Wall", 4.5f, {-1, 0, 0}},
        {"direction not normalised", {0, 0, 0}, {0.001f, 0, 0}, inf, def, true, "Wall", 4.5f, {-1, 0, 0}},
        {"z of the direction ignored", {0, 0, 0}, {3, 0, 7}, inf, def, true, "Wall", 4.5f, {-1, 0, 0}},
        {"zero direction in the plane", {0, 0, 0}, {0, 0, 1}, inf, all, true, "", 0, {}},
        {"from inside a box: the next one", {5, 0, 0}, {1, 0, 0}, inf, def, true, "Second", 2.5f, {-1, 0, 0}},
        {"from inside a box pointing out", {5, 0.2f, 0}, {0, 1, 0}, inf, def, true, "", 0, {}},
        {"from inside a circle", {0, -10, 0}, {0, -1, 0}, inf, all, true, "", 0, {}},
        {"at exactly the maximum distance", {0, 0, 0}, {1, 0, 0}, 4.5f, def, true, "Wall", 4.5f, {-1, 0, 0}},
        {"just short of it", {0, 0, 0}, {1, 0, 0}, 4.499f, def, true, "", 0, {}},
        {"zero maximum distance", {0, 0, 0}, {1, 0, 0}, 0.0f, def, true, "", 0, {}},
        {"negative maximum distance", {0, 0, 0}, {1, 0, 0}, -1.0f, def, true, "", 0, {}},
        {"trigger with the switch on", {0, 0, 0}, {0, 1, 0}, inf, def, true, "Trigger", 4.5f, {0, -1, 0}},
        {"trigger with the switch off", {0, 0, 0}, {0, 1, 0}, inf, def, false, "Player", 9.5f, {0, -1, 0}},
        {"every layer except Player", {0, 0, 0}, {0, 1, 0}, inf, LayerMask::AllExcept({"Player"}), false, "", 0,
         {}},
        {"only Player, past the trigger", {0, 0, 0}, {0, 1, 0}, inf, LayerMask::GetMask({"Player"}), true, "Player",
         9.5f, {0, -1, 0}},
        {"Nothing", {0, 0, 0}, {1, 0, 0}, inf, LayerMask::Nothing, true, "", 0, {}},
        {"disabled and inactive colliders are skipped", {0, 0, 0}, {0, -1, 0}, inf, all, true, "Ball", 9.0f,
         {0, 1, 0}},
        {"Ignore Raycast is not in the default layers", {0, 0, 0}, {-1, 0, 0}, inf, def, true, "", 0, {}},
        {"but is in Everything", {0, 0, 0}, {-1, 0, 0}, inf, all, true, "Ignored", 4.5f, {1, 0, 0}},
        {"top face", {5, 3, 0}, {0, -1, 0}, inf, def, true, "Wall", 2.5f, {0, 1, 0}},
        {"bottom face", {5, -3, 0}, {0, 1, 0}, inf, def, true, "Wall", 2.5f, {0, -1, 0}},
        {"right face", {7, 0, 0}, {-1, 0, 0}, inf, def, true, "Wall", 1.5f, {1, 0, 0}},
        {"rotated box", {-4.8f, 0, 0}, {0, -1, 0}, inf, def, true, "Diamond", 5.0f - r + 0.2f, {r, r, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The switch is set through a static call and outlasts a single query, so each row sets it
        // rather than inheriting the previous row's value.
        Physics::SetQueriesHitTriggers(c.triggers);
        RaycastHit hit;
        const bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask);
        // The overload that reports no hit must agree with the one that does.
        EXPECT_EQ(Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask), found);
        if (std::string(c.hit).empty()) {
            EXPECT_FALSE(found) << (found ? hit.gameObject()->name : "");
            continue;
        }
        // Stops the test here, because the checks below read a hit that was not filled in if
        // nothing was found.
        ASSERT_TRUE(found);
        EXPECT_EQ(hit.gameObject()->name, c.hit);
        EXPECT_NEAR(hit.distance, c.distance, kNear);
        EXPECT_NEAR(hit.normal.x, c.normal.x, kNear);
        EXPECT_NEAR(hit.normal.y, c.normal.y, kNear);
        EXPECT_EQ(hit.normal.z, 0.0f);
        // The z of the direction is dropped before normalising, as the query must do. For {3, 0,
        // 7} this gives (1, 0) and the point x 4.5; normalising with z would put it near x 1.77.
        const Vector3 expected = c.origin + Vector3(c.direction.x, c.direction.y).normalized() * c.distance;
        EXPECT_NEAR(hit.point.x, expected.x, kNear);
        EXPECT_NEAR(hit.point.y, expected.y, kNear);
        // Row and column are -1 for a collider without cells, since 0 is a real cell index.
        EXPECT_EQ(hit.row, -1);
        EXPECT_EQ(hit.column, -1);
        EXPECT_EQ(hit.rigidbody(), nullptr);
    }
}

TEST_F(PhysicsRaycast, HitKeepsTheOriginsDepthAndLeadsToItsObject) {
    RaycastHit hit;
    // The origin is at depth 3 while Wall is at 0. Depth plays no part in finding the hit but is
    // carried over to the point.
    ASSERT_TRUE(Physics::Raycast({0, 0, 3}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.point.z, 3.0f);
    EXPECT_EQ(hit.transform(), hit.gameObject()->transform());
    EXPECT_EQ(hit.collider, hit.gameObject()->GetComponent<BoxCollider>());
    EXPECT_EQ(hit.gameObject()->tag, "Untagged");
}

// No frame runs anywhere in this test, so each query has to pick up the moves, resizes and
// removals made just before it.
TEST_F(PhysicsRaycast, SeesChangesMadeEarlierInTheSameFrame) {
    GameObject* wall = nullptr;
    for (BoxCollider* box : Object::FindObjectsOfType<BoxCollider>())
        if (box->name() == "Wall") wall = box->gameObject();
    ASSERT_NE(wall, nullptr);
    RaycastHit hit;

    wall->transform()->SetPosition({20, 0, 0});
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.gameObject()->name, "Second");  // the wall left the way

    // At x 20 and 3 wide, the wall now begins at 18.5, which is 8.5 from x 10. The ray starts
    // beyond Second, whose right side is at 8.5.
    wall->GetComponent<BoxCollider>()->SetSize({3, 1, 1});
    Physics::Raycast({10, 0, 0}, {1, 0, 0}, hit);
    EXPECT_NEAR(hit.distance, 8.5f, kNear);

    // A collider on a child follows its parent.
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = Box("Child", {0, 0, 0});
    // The local position set next decides where the child ends up, whatever SetParent does with
    // its old place. With the parent at x 3 the child is at (3, 2), its top at 2.5.
    child->transform()->SetParent(parent->transform());
    child->transform()->SetLocalPosition({0, 2, 0});
    parent->transform()->SetPosition({3, 0, 0});
    ASSERT_TRUE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), child);
    EXPECT_NEAR(hit.distance, 2.5f, kNear);

    child->SetActive(false);
    // A limit of 3 takes the ray from y 5 down to y 2, past the child's top at 2.5.
    EXPECT_FALSE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, 3.0f));
    child->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, 3.0f));

    // The collider must be gone from queries as soon as Destroy returns, not only after the next
    // frame.
    Object::Destroy(child);
    EXPECT_FALSE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, 3.0f));
}

// A query after a move brings up to date what moved (the transform, its children, their colliders and
// bodies), not every collider in the world.
TEST_F(PhysicsScene, AQueryAfterAMoveSyncsOnlyWhatMoved) {
    // These 300 boxes are bystanders that never move. If a query synced the whole world, the
    // counter would jump by hundreds instead of 2.
    for (int i = 0; i < 300; ++i) Box("Thing", {i * 2.0f, 20.0f, 0.0f})->GetComponent<BoxCollider>();
    GameObject* character = Box("Character", {0, 0, 0}, {0.5f, 0.8f, 1.0f});
    GameObject* hand = Box("Hand", {0, 0, 0}, {0.2f, 0.2f, 1.0f});
    hand->transform()->SetParent(character->transform());
    hand->transform()->SetLocalPosition({1, 0, 0});
    GameObject* car = Box("Car", {0, -10, 0});
    // Kinematic, so gravity does not move the car during the step and its height stays -10.
    car->AddComponent<Rigidbody>()->SetIsKinematic(true);
    // Runs before the counter is read, so that setting up the new colliders is not counted as work
    // caused by the moves.
    Steps(1);
    PhysicsWorld& world = PhysicsWorld::Instance();
    RaycastHit hit;

    // The counter is a running total, so the checks use the difference from this value.
    const uint64_t before = world.shapeSyncs();
    character->transform()->SetPosition({50, 0, 0});
    ASSERT_TRUE(Physics::Raycast({51, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), hand);
    // One sync for the character and one for the hand, which moved to x 51 as its child.
    EXPECT_EQ(world.shapeSyncs() - before, 2u);

    // Nothing moved: nothing to do.
    ASSERT_TRUE(Physics::Raycast({50, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), character);
    EXPECT_EQ(world.shapeSyncs() - before, 2u);

    // A body follows its moved transform; a collider moved under another parent goes with it.
    car->transform()->SetPosition({30, -10, 0});
    // Passing false keeps the local position (1, 0, 0) rather than the world position, so the hand
    // jumps to (31, -10, 0).
    hand->transform()->SetParent(car->transform(), false);
    ASSERT_TRUE(Physics::Raycast({30, -5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), car);
    ASSERT_TRUE(Physics::Raycast({31, -5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), hand);
    // The total includes the 2 syncs from the first move, which leaves at most 4 for the car and
    // the hand.
    EXPECT_LE(world.shapeSyncs() - before, 6u);
}

TEST_F(PhysicsScene, RaycastAllReturnsEveryHitNearestFirst) {
    // Far is made before Near, so a result in creation order would fail.
    Box("Far", {9, 0, 0});
    Box("Near", {3, 0, 0});
    Circle("Middle", {6, 0, 0}, 0.5f)->GetComponent<SphereCollider>()->SetIsTrigger(true);
    // With the top at 2.5, row 2 covers y 0.5 to -0.5 and the ray along y 0 runs through its
    // middle, away from any edge between rows.
    Tiles({11, 2.5f, 0}, 0, 3, 2);  // two columns of cells from x 11 to 13

    const std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 12.5f);
    std::vector<std::string> names;
    for (const RaycastHit& h : hits) names.push_back(h.gameObject()->name);
    // Tiles appears twice because a tile layer gives one hit for each cell crossed. The limit of
    // 12.5 reaches the second column, which begins at x 12.
    EXPECT_EQ(names, (std::vector<std::string>{"Near", "Middle", "Far", "Tiles", "Tiles"}));
    ASSERT_EQ(hits.size(), 5u);
    EXPECT_NEAR(hits[0].distance, 2.5f, kNear);
    EXPECT_NEAR(hits[1].distance, 5.5f, kNear);
    EXPECT_NEAR(hits[2].distance, 8.5f, kNear);
    // The ray runs along y 0, row 2 of the layer whose top is at y 2.
    EXPECT_EQ(hits[3].row, 2);
    EXPECT_EQ(hits[3].column, 0);
    EXPECT_NEAR(hits[3].distance, 11.0f, kNear);
    EXPECT_EQ(hits[4].column, 1);
    EXPECT_NEAR(hits[4].distance, 12.0f, kNear);

    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {0, 0, 0}).empty());
    // The next collider, Middle, begins at 5.5, just beyond this limit.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 5.0f).size(), 1u);
}

TEST_F(PhysicsScene, TileLayerHitsNameTheCellAndChangeAtOnce) {
    // Cells are one unit wide and rows count downwards: row r covers y -r to -r - 1, column c
    // covers x c to c + 1.
    TileCollider* tiles = Tiles({0, 0, 0}, 0, 2, 4);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1.5f, 2, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, tiles);
    EXPECT_EQ(hit.gameObject()->name, "Tiles");
    EXPECT_EQ(hit.row, 0);
    EXPECT_EQ(hit.column, 1);
    EXPECT_NEAR(hit.distance, 2.0f, kNear);

    // A falling tile's support ray: from its cell's centre, half a cell down, ignoring its own cell.
    const Vector3 centre(1.5f, -0.5f, 0);
    // The start is inside cell (0, 1), which is skipped although it belongs to the same collider
    // as the cell below. The top of row 1 is at y -1, exactly at the limit of 0.5.
    ASSERT_TRUE(Physics::Raycast(centre, {0, -1, 0}, hit, 0.5f));
    EXPECT_EQ(hit.row, 1);
    EXPECT_EQ(hit.column, 1);
    EXPECT_NEAR(hit.distance, 0.5f, kNear);

    tiles->SetCellSolid(1, 1, false);
    EXPECT_FALSE(tiles->IsCellSolid(1, 1));
    EXPECT_FALSE(Physics::Raycast(centre, {0, -1, 0}, 0.5f));
    // With cell (1, 1) open the ray falls through to row 2, whose top at y -2 is 1.5 away.
    ASSERT_TRUE(Physics::Raycast(centre, {0, -1, 0}, hit, 2.0f));
    EXPECT_EQ(hit.row, 2);
    tiles->SetCellSolid(1, 1, true);
    EXPECT_TRUE(Physics::Raycast(centre, {0, -1, 0}, 0.5f));

    // Moving the layer moves every cell.
    tiles->transform()->SetPosition({10, 0, 0});
    EXPECT_FALSE(Physics::Raycast({1.5f, 2, 0}, {0, -1, 0}));
    ASSERT_TRUE(Physics::Raycast({11.5f, 2, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.column, 1);
    // Cell bounds are in world space: after the move, column 1 starts at 10 + 1 = 11.
    const Bounds cell = tiles->CellBounds(hit.row, hit.column);
    EXPECT_NEAR(cell.max().y, 0.0f, kNear);
    EXPECT_NEAR(cell.min().x, 11.0f, kNear);
    const Bounds all = tiles->bounds();
    EXPECT_NEAR(all.min().x, 10.0f, kNear);
    EXPECT_NEAR(all.max().x, 14.0f, kNear);
    EXPECT_NEAR(all.min().y, -3.0f, kNear);

    // Writing outside the grid is ignored, and such a cell reads as not solid.
    tiles->SetCellSolid(-1, 0, true);
    EXPECT_FALSE(tiles->IsCellSolid(-1, 0));
}

TEST_F(PhysicsScene, SphereCastTable) {
    Box("Wall", {5, 0, 0});
    Circle("Ball", {0, -10, 0}, 1.0f);
    struct Case {
        const char* name;
        Vector3 origin;
        float radius;
        Vector3 direction;
        float maxDistance;
        const char* hit;
        // How far the circle's centre travels before it touches, not the distance to the touching
        // point.
        float distance;
        Vector2 point;
        Vector2 normal;
    };
    const float inf = Mathf::Infinity;
    // For the corner row, the corner (4.5, 0.5) is 0.3 below the centre's path. Contact comes when
    // the centre is sqrt(0.25 - 0.09) = 0.4 short of it, at x 4.1, and the normal is (-0.4, 0.3) /
    // 0.5. In the row that starts in the box the centre is outside, 0.4 above the top, but the
    // circle already overlaps, so the box is skipped.
    const std::vector<Case> cases = {
        {"box face", {0, 0, 0}, 0.5f, {1, 0, 0}, inf, "Wall", 4.0f, {4.5f, 0}, {-1, 0}},
        {"box corner", {0, 0.8f, 0}, 0.5f, {1, 0, 0}, inf, "Wall", 4.1f, {4.5f, 0.5f}, {-0.8f, 0.6f}},
        {"passes above", {0, 1.01f, 0}, 0.5f, {1, 0, 0}, inf, "", 0, {}, {}},
        {"circle", {0, 0, 0}, 0.5f, {0, -2, 0}, inf, "Ball", 8.5f, {0, -9}, {0, 1}},
        {"at exactly the maximum distance", {0, 0, 0}, 0.5f, {1, 0, 0}, 4.0f, "Wall", 4.0f, {4.5f, 0}, {-1, 0}},
        {"just short of it", {0, 0, 0}, 0.5f, {1, 0, 0}, 3.99f, "", 0, {}, {}},
        {"starting in the box", {5, 0.9f, 0}, 0.5f, {0, 1, 0}, inf, "", 0, {}, {}},
        {"radius 0 is a ray", {0, 0, 0}, 0.0f, {1, 0, 0}, inf, "Wall", 4.5f, {4.5f, 0}, {-1, 0}},
        {"zero direction", {0, 0, 0}, 0.5f, {0, 0, 0}, inf, "", 0, {}, {}},
        {"far away", {0, 0, 0}, 0.5f, {-1, 0, 0}, inf, "", 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool found = Physics::SphereCast(c.origin, c.radius, c.direction, hit, c.maxDistance);
        if (std::string(c.hit).empty()) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(hit.gameObject()->name, c.hit);
        EXPECT_NEAR(hit.distance, c.distance, kNear);
        EXPECT_NEAR(hit.point.x, c.point.x, kNear);
        EXPECT_NEAR(hit.point.y, c.point.y, kNear);
        EXPECT_NEAR(hit.normal.x, c.normal.x, kNear);
        EXPECT_NEAR(hit.normal.y, c.normal.y, kNear);
    }
}

TEST_F(PhysicsScene, OverlapSphereTable) {
    Box("Wall", {5, 0, 0});
    Circle("Ball", {0, -10, 0}, 1.0f);
    Box("Trigger", {0, 5, 0})->GetComponent<BoxCollider>()->SetIsTrigger(true);
    Box("Player", {0, 10, 0}, Vector3::one(), LayerMask::NameToLayer("Player"));
    struct Case {
        const char* name;
        Vector3 center;
        float radius;
        int mask;
        bool triggers;
        std::vector<std::string> found;
    };
    const int all = LayerMask::Everything;
    // Touching counts as overlap. The corner (5.5, 0.5) is 0.7071 from (6, 1), so 0.70 misses and
    // 0.71 hits. Around y 7.5, Trigger and Player are both 2 away, so their order comes from
    // creation and not from distance.
    const std::vector<Case> cases = {
        {"inside a box", {5, 0, 0}, 0.1f, all, true, {"Wall"}},
        {"touching a face", {3.5f, 0, 0}, 1.0f, all, true, {"Wall"}},
        {"short of a face", {3.4f, 0, 0}, 1.0f, all, true, {}},
        {"short of a corner", {6, 1, 0}, 0.70f, all, true, {}},
        {"over a corner", {6, 1, 0}, 0.71f, all, true, {"Wall"}},
        {"touching a circle", {0, -8.5f, 0}, 0.5f, all, true, {"Ball"}},
        {"short of a circle", {0, -8.5f, 0}, 0.4f, all, true, {}},
        {"two at once, in creation order", {0, 7.5f, 0}, 3.0f, all, true, {"Trigger", "Player"}},
        {"masked to Player", {0, 7.5f, 0}, 3.0f, LayerMask::GetMask({"Player"}), true, {"Player"}},
        {"triggers off", {0, 7.5f, 0}, 3.0f, all, false, {"Player"}},
        {"negative radius", {5, 0, 0}, -1.0f, all, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Physics::SetQueriesHitTriggers(c.triggers);
        std::vector<std::string> names;
        for (Collider* collider : Physics::OverlapSphere(c.center, c.radius, c.mask))
            names.push_back(collider->gameObject()->name);
        // Compares the order as well as the names.
        EXPECT_EQ(names, c.found);
    }
}

TEST_F(PhysicsScene, TileLayerIsOneOverlapAnswer) {
    Tiles({0, 0, 0}, 0, 3, 4);
    // All 16 cells are within reach, the corner ones at 1.41, yet the collider is listed once,
    // unlike in RaycastAll.
    EXPECT_EQ(Physics::OverlapSphere({2, -2, 0}, 1.5f).size(), 1u);
}

}  // namespace
}  // namespace lodestar
