/*
 * Checks the star map from its generated numbers up to what a player can tap. The GameGalaxy tests
 * build a generator by hand, let one engine step run it, and compare the cell grid, the star
 * objects under the galaxy's parent and the values each star derives from its cell. The
 * GameStarMap tests load the galaxy scene, tap at projected star positions and follow the choice
 * through camera, travel button and scene change. Random is one shared stream, so a test that
 * predicts draws has to seed it and then draw in the same order as the code it checks.
 */
#include "game/GalaxyGenerator.h"
#include "game/StarSystemInfo.h"
#include "game/StarSystemManager.h"
#include "game/StarSystemTouch.h"
#include "game/intArray2D.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/PresentationTestEngine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/CameraRig2D.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <vector>

namespace lodestar {
namespace {

// Serves as the factory behind the star prefab and is also called directly. The SpriteRenderer is
// there because the colour checks read the result back from it.
GameObject* BuildStar() {
    GameObject* star = GameObject::Create("StarSystem");
    star->AddComponent<SpriteRenderer>();
    star->AddComponent<SphereCollider>();
    star->AddComponent<StarSystemInfo>();
    return star;
}

// What a generated galaxy is, in numbers that can be compared across runs.
struct GalaxySummary {
    int stars = 0;
    uint64_t checksum = 14695981039346656037ull;  // FNV-1a over every cell, column by column
    std::vector<int32_t> starSeeds;
    // Compares member by member with the seeds in child order, so the same stars made in another
    // order count as a different galaxy.
    bool operator==(const GalaxySummary&) const = default;
};

// Needs a galaxy that has already been generated, since it follows galaxyMap and galaxyParent
// without a null check.
GalaxySummary Summarise(GalaxyGenerator& galaxy) {
    GalaxySummary s;
    for (int a = 0; a < GalaxyGenerator::GALAXY_SIZE_X; ++a)
        for (int r = 0; r < GalaxyGenerator::GALAXY_SIZE_Y; ++r) {
            // Unsigned, so that the shifts below bring in zeros even for a cell with its top bit
            // set.
            uint32_t cell = static_cast<uint32_t>((*galaxy.galaxyMap)[a][r]);
            // Takes the low byte first whatever the machine's byte order: 0x00000130 goes in as
            // 0x30, 0x01, 0x00, 0x00.
            for (int b = 0; b < 4; ++b) s.checksum = (s.checksum ^ ((cell >> (8 * b)) & 0xFF)) * 1099511628211ull;
        }
    Transform* parent = galaxy.galaxyParent->transform();
    s.stars = parent->childCount();
    for (int i = 0; i < s.stars; ++i) s.starSeeds.push_back(parent->GetChild(i)->gameObject()->GetComponent<StarSystemInfo>()->seed);
    return s;
}

// The grid goes on the same object as the generator, which reports an error without one.
// Generation waits for the first engine step, so a caller can still change the generator's fields
// after this returns.
GalaxyGenerator* MakeGalaxy() {
    GameObject* go = GameObject::Create("GalaxyGenerator");
    go->AddComponent<intArray2D>();
    auto* galaxy = go->AddComponent<GalaxyGenerator>();
    galaxy->systemPrefab = Prefab("StarSystem", BuildStar);
    return galaxy;
}

TEST(GameGalaxy, DefaultSeedGivesTheSameGalaxyEveryRun) {
    GalaxySummary first;
    {
        // Scoped so that the first world is destroyed before the second is made. Only the summary,
        // a plain copy of numbers, outlives it.
        PresentationTestEngine world;
        GalaxyGenerator* galaxy = MakeGalaxy();
        EXPECT_EQ(galaxy->seed, 305441741);
        world.engine.Step();
        first = Summarise(*galaxy);
    }
    Random::InitState(99);  // whatever drew before does not matter: the galaxy seeds itself
    Random::value();
    PresentationTestEngine world;
    GalaxyGenerator* galaxy = MakeGalaxy();
    world.engine.Step();
    GalaxySummary second = Summarise(*galaxy);
    EXPECT_EQ(first, second);
    // Pinned, so a change of the generator or of the draw order shows.
    EXPECT_EQ(first.stars, 638);
    // The star count alone would miss a galaxy with as many stars in other cells or with other
    // values; the checksum covers both.
    EXPECT_EQ(first.checksum, 13228944384913768403ull);

    // Counts the non-zero cells apart from the star objects, so a filled cell without a star, or a
    // star too many, shows as a difference.
    int filled = 0;
    for (int a = 0; a < 100; ++a)
        for (int r = 0; r < 100; ++r) {
            int32_t cell = (*galaxy->galaxyMap)[a][r];
            // A cell's low four bits are clear: 16 and 48 are possible values, 17 is not.
            EXPECT_EQ(cell & 0xF, 0) << a << "," << r;
            if (cell != 0) ++filled;
        }
    EXPECT_EQ(filled, second.stars);
}

TEST(GameGalaxy, StarsSitOnTheirCellsWithPlanetsAndColours) {
    PresentationTestEngine world;
    GalaxyGenerator* galaxy = MakeGalaxy();
    world.engine.Step();
    // Indexed by the planet count itself, 1 to 8, so slot 0 stays at zero.
    std::vector<int> byPlanets(9, 0);
    Transform* parent = galaxy->galaxyParent->transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        GameObject* star = parent->GetChild(i)->gameObject();
        auto* info = star->GetComponent<StarSystemInfo>();
        Vector3 at = star->transform()->position();
        // Index 0 lies at world -50, so adding 50 gives the index back: x = -12 is column 38. The
        // cast drops any fraction, and the next check then fails for a star that is not exactly on
        // its cell.
        int a = static_cast<int>(at.x) + 50, r = static_cast<int>(at.y) + 50;
        EXPECT_EQ(at, Vector3(static_cast<float>(a - 50), static_cast<float>(r - 50), 0.0f));
        EXPECT_NE((*galaxy->galaxyMap)[a][r], 0);
        ASSERT_GE(info->planetCount, 1);
        ASSERT_LE(info->planetCount, 8);
        // The low three bits give 0 to 7 and the added 1 makes that 1 to 8: a seed ending in
        // binary 101 has 6 planets.
        EXPECT_EQ(info->planetCount, (info->seed & 7) + 1);
        EXPECT_EQ(static_cast<int>(info->planetSeedList.size()), info->planetCount);
        EXPECT_EQ(star->GetComponent<SpriteRenderer>()->color, StarSystemInfo::ColorForPlanetCount(info->planetCount));
        // The star is derived from its cell's value alone.
        auto* again = GameObject::Create("Again")->AddComponent<StarSystemInfo>();
        // This object has no SpriteRenderer, so the call also covers generating a star that has
        // nothing to colour.
        again->GenerateStarSystemInfo((*galaxy->galaxyMap)[a][r]);
        EXPECT_EQ(again->seed, info->seed);
        EXPECT_EQ(again->planetSeedList, info->planetSeedList);
        ++byPlanets[static_cast<size_t>(info->planetCount)];
    }
    std::string table;
    for (int n = 1; n <= 8; ++n) table += fmt::format(" {}:{}", n, byPlanets[static_cast<size_t>(n)]);
    RecordProperty("planetCounts", table);
    // Only asks that each count from 1 to 8 occurs at all; how many of each there are goes into
    // the test report.
    for (int n = 1; n <= 8; ++n) EXPECT_GT(byPlanets[static_cast<size_t>(n)], 0) << n;
}

TEST(GameGalaxy, PlanetCountAndColourFollowTheStarsOwnDraw) {
    struct Row {
        int planets;
        Color color;
    };
    const std::vector<Row> table = {
        {1, Color(1, 1, 1, 1)}, {2, Color(1, 0.9215686f, 0.0156863f, 1)}, {3, Color(0, 1, 0, 1)},
        {4, Color(0, 1, 0, 1)}, {5, Color(0, 0, 1, 1)},                    {6, Color(0, 0, 1, 1)},
        {7, Color(1, 0, 0, 1)}, {8, Color(1, 0, 0, 1)},
    };
    PresentationTestEngine world;
    for (const Row& row : table) {
        // A star seed whose first draw has the low three bits of this row.
        int32_t seedVal = 16;
        // Steps by 16 so that each candidate has its low four bits clear, as a cell has. For 3
        // planets the search stops at the first value whose opening draw ends in binary 010.
        for (;; seedVal += 16) {
            Random::InitState(static_cast<uint32_t>(seedVal));
            if ((GalaxyGenerator::DrawSeed() & 7) == row.planets - 1) break;
        }
        GameObject* star = BuildStar();
        auto* info = star->GetComponent<StarSystemInfo>();
        info->planetSeedList = {1, 2, 3};  // replaced, not added to
        info->GenerateStarSystemInfo(seedVal);
        // Generating the star has moved the shared stream on, so it is seeded again to replay the
        // same draws.
        Random::InitState(static_cast<uint32_t>(seedVal));
        EXPECT_EQ(info->seed, GalaxyGenerator::DrawSeed());
        std::vector<int32_t> planets;
        // The draw order matters here: the star's own seed came first, just above, and then one
        // seed for each planet.
        for (int i = 0; i < row.planets; ++i) planets.push_back(GalaxyGenerator::DrawSeed());
        EXPECT_EQ(info->planetCount, row.planets);
        EXPECT_EQ(info->planetSeedList, planets);
        EXPECT_EQ(star->GetComponent<SpriteRenderer>()->color, row.color) << row.planets;
    }
}

TEST(GameGalaxy, RegeneratingReplacesTheStars) {
    PresentationTestEngine world;
    GalaxyGenerator* galaxy = MakeGalaxy();
    world.engine.Step();
    // Refs and not raw pointers, because both objects are destroyed during the test and a Ref to a
    // destroyed object tests false.
    Ref<GameObject> oldParent = galaxy->galaxyParent;
    Ref<GameObject> oldStar = oldParent->transform()->GetChild(0)->gameObject();
    galaxy->seed = 7;
    galaxy->GenerateGalaxy();
    // Already false with no step in between, unlike the star, which is looked at only after the
    // step.
    EXPECT_FALSE(oldParent);
    // The old stars go with their parent at the end of the frame.
    world.engine.Step();
    EXPECT_FALSE(oldStar);
    int parents = 0;
    // Goes through the scene's own list and skips entries that are no longer alive, so a destroyed
    // parent that is still listed does not count.
    for (const auto& object : SceneManager::GetActiveScene()->objects())
        if (object->alive() && object->name == "GalaxyParent") ++parents;
    EXPECT_EQ(parents, 1);
    GalaxySummary seven = Summarise(*galaxy);
    galaxy->seed = 7;
    galaxy->GenerateGalaxy();
    // Taken with no step after generating, so the new parent must already hold its stars when
    // GenerateGalaxy returns.
    EXPECT_EQ(Summarise(*galaxy), seven);
}

TEST(GameGalaxy, MissingMapOrTemplateIsReportedAndNothingIsMade) {
    PresentationTestEngine world;
    LogCapture log;
    // Each generator lacks one thing: this one has the prefab but no grid, the next has the grid
    // but no prefab.
    auto* noMap = GameObject::Create("NoMap")->AddComponent<GalaxyGenerator>();
    noMap->systemPrefab = Prefab("StarSystem", BuildStar);
    GameObject* noPrefabObject = GameObject::Create("NoPrefab");
    noPrefabObject->AddComponent<intArray2D>();
    auto* noPrefab = noPrefabObject->AddComponent<GalaxyGenerator>();
    world.engine.Step();
    // Compares the whole list, so each problem must be reported exactly once, in the order the
    // generators were made.
    EXPECT_EQ(log.Lines(LogLevel::Error), (std::vector<std::string>{"Missing intArray2D on GalaxyGenerator",
                                                                    "Missing systemPrefab on GalaxyGenerator"}));
    EXPECT_FALSE(noMap->galaxyParent);
    EXPECT_FALSE(noPrefab->galaxyParent);
}

TEST(GameGalaxy, GridRowsAndOutOfRangeCells) {
    PresentationTestEngine world;
    // The first size is the number of rows, the second the number of cells in a row.
    auto* grid = GameObject::Create("Grid")->AddComponent<intArray2D>(3, 4);
    ASSERT_EQ(grid->Length(), 3);
    EXPECT_EQ((*grid)[2].Length(), 4);
    (*grid)[1][2] = 48;
    EXPECT_EQ((*grid)[1][2], 48);
    // Outside the grid a write goes nowhere and a read is 0.
    (*grid)[5][0] = 9;
    (*grid)[1][-1] = 9;
    EXPECT_EQ((*grid)[5][0], 0);
    EXPECT_EQ((*grid)[1][-1], 0);
    // Row 1 shrinks from 4 cells to 2, which leaves the 48 written at index 2 outside it.
    grid->SetSizeOfChild(1, 2);
    EXPECT_EQ((*grid)[1].Length(), 2);
    EXPECT_EQ((*grid)[1][1], 0);
    grid->SetSizeOfParent(2);
    EXPECT_EQ(grid->Length(), 2);
    // Row 0 had 4 cells before the parent was resized and has none now, so a row needs
    // SetSizeOfChild again before it can hold anything.
    EXPECT_EQ((*grid)[0].Length(), 0);
}

// The galaxy scene, loaded as a player reaches it.
class GameStarMap : public ::testing::Test {
protected:
    // The lookups come after one step, by which time the scene has been entered. A fatal failure
    // here makes googletest skip the test body, so the tests use touch and rig without checking
    // them again.
    void SetUp() override {
        SceneManager::LoadScene("04_GalaxyScene");
        world.engine.Step();
        touch = Object::FindObjectOfType<StarSystemTouch>();
        rig = CameraRig2D::Main();
        ASSERT_NE(touch, nullptr);
        ASSERT_NE(rig, nullptr);
    }
    // Stars in the middle of the screen, away from the widgets.
    std::vector<StarSystemInfo*> StarsOnScreen() const {
        std::vector<StarSystemInfo*> stars;
        for (StarSystemInfo* star : Object::FindObjectsOfType<StarSystemInfo>()) {
            Vector3 p = Camera::main()->WorldToScreenPoint(star->transform()->position());
            // A band of 480 x 320 pixels centred on (640, 360).
            if (p.x > 400 && p.x < 880 && p.y > 200 && p.y < 520) stars.push_back(star);
        }
        return stars;
    }
    // Gives null when no star falls inside the band, so callers assert on the result before using
    // it.
    StarSystemInfo* StarOnScreen() const {
        std::vector<StarSystemInfo*> stars = StarsOnScreen();
        return stars.empty() ? nullptr : stars.front();
    }
    Vector2 ScreenPointOf(const Vector3& world) const {
        Vector3 p = Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Looked up afresh at each call. It finds the button while it is hidden too, which the first
    // check of the tapping test relies on.
    GameObject* TravelButton() const { return EventSystem::FindWidget("TravelButton"); }

    // Made with the fixture, so the engine already exists when SetUp loads the scene, and it lasts
    // through the test body.
    PresentationTestEngine world;
    StarSystemTouch* touch = nullptr;
    CameraRig2D* rig = nullptr;
};

TEST_F(GameStarMap, TappingAStarZoomsOntoItAndOffersTravel) {
    EXPECT_FALSE(TravelButton()->activeSelf());
    // Kept for the end of the test: free panning has a target of its own, and the rig must return
    // to that same one.
    Transform* panTarget = touch->panZoomTarget.targetTransform.get();
    ASSERT_NE(panTarget, nullptr);
    StarSystemInfo* star = StarOnScreen();
    ASSERT_NE(star, nullptr);
    LogCapture log;
    // Lands about 0.36 units from the star's centre, so a touch near the star must choose it, not
    // just an exact hit.
    world.Tap(ScreenPointOf(star->transform()->position() + Vector3(0.3f, -0.2f, 0.0f)));
    EXPECT_EQ(touch->systemInfo.get(), star);
    ASSERT_EQ(rig->cameraTargets.size(), 1u);
    EXPECT_EQ(rig->FirstTarget()->targetTransform.get(), star->transform());
    EXPECT_TRUE(TravelButton()->activeSelf());
    // The seed is logged as eight hex digits of its unsigned value: a seed of -1 would read
    // FFFFFFFF.
    EXPECT_EQ(log.Lines(LogLevel::Info),
              (std::vector<std::string>{fmt::format("System Seed: {:08X}", static_cast<uint32_t>(star->seed)),
                                        fmt::format("Planets: {}", star->planetCount)}));
    // Half a second of ease to a view of 2, then the camera settles on the star.
    world.engine.RunFrames(30);
    EXPECT_FLOAT_EQ(rig->viewSize, 2.0f);
    world.engine.RunFrames(90);
    Vector3 camera = rig->transform()->position();
    EXPECT_NEAR(camera.x, star->transform()->position().x, 0.01f);
    EXPECT_NEAR(camera.y, star->transform()->position().y, 0.01f);

    // Empty space: back to free panning; the choice and the button stay.
    Vector3 empty = star->transform()->position() + Vector3(0.0f, 1.5f, 0.0f);
    // At a view of 2 the screen shows 4 units over 720 pixels, so the first candidate, 1.5 units
    // up, is 270 pixels from the centre. While the cell it reads holds a star, the point moves up
    // by one unit.
    while ((*Object::FindObjectOfType<GalaxyGenerator>()->galaxyMap)[static_cast<int>(empty.x) + 50]
                                                                    [static_cast<int>(empty.y) + 50] != 0)
        empty.y += 1.0f;
    world.Tap(ScreenPointOf(empty));
    // Still a single target: the pan target takes the star's place and is not added beside it.
    ASSERT_EQ(rig->cameraTargets.size(), 1u);
    EXPECT_EQ(rig->FirstTarget()->targetTransform.get(), panTarget);
    EXPECT_EQ(touch->systemInfo.get(), star);
    EXPECT_TRUE(TravelButton()->activeSelf());
}

TEST_F(GameStarMap, TravelCarriesThePlanetsIntoTheStarSystemScene) {
    StarSystemInfo* star = StarOnScreen();
    ASSERT_NE(star, nullptr);
    // Travel with nothing chosen does nothing.
    touch->TravelToSystem();
    world.engine.Step();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "04_GalaxyScene");

    world.Tap(ScreenPointOf(star->transform()->position()));
    // A copy, because travelling replaces the scene that the star belongs to.
    const std::vector<int32_t> planets = star->planetSeedList;
    world.Tap(TravelButton()->GetComponent<RectTransform>()->screenRect().center());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "05_StarSystemScene");
    StarSystemManager* manager = StarSystemManager::lm.get();
    ASSERT_NE(manager, nullptr);
    // Being in the persistent scene is what lets the manager and its list outlast the scene
    // change.
    EXPECT_EQ(manager->gameObject()->scene(), world.engine.persistentScene());
    EXPECT_EQ(manager->planetSeedList, planets);

    // Back in the galaxy, its copy of the manager goes and the kept one stays.
    SceneManager::LoadScene("04_GalaxyScene");
    world.engine.Step();
    // Compares the whole list, so there must be exactly one manager and it must be the same object
    // as before.
    EXPECT_EQ(Object::FindObjectsOfType<StarSystemManager>(), std::vector<StarSystemManager*>{manager});
    EXPECT_EQ(manager->planetSeedList, planets);
}

TEST_F(GameStarMap, TravelWithoutAManagerOpensTheSceneAndSaysSo) {
    Object::Destroy(StarSystemManager::lm->gameObject());
    // Lets the destruction be carried out before a star is chosen.
    world.engine.Step();
    StarSystemInfo* star = StarOnScreen();
    ASSERT_NE(star, nullptr);
    world.Tap(ScreenPointOf(star->transform()->position()));
    LogCapture log;
    touch->TravelToSystem();
    world.engine.Step();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "05_StarSystemScene");
    EXPECT_TRUE(log.Contains("An instance of StarSystemManager is needed in the scene, but there is none."));
    // The missing manager is logged below error level, and the scene change goes ahead all the
    // same.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(GameStarMap, PressingTheTravelButtonOverAStarKeepsTheChoice) {
    // A star that, once the camera is zoomed onto it, has another star under the travel button.
    Rect button = TravelButton()->GetComponent<RectTransform>()->screenRect();
    // Turns the button's distance from the screen centre from pixels into world units at a view
    // size of 2. The view is then 4 units high over 720 pixels, so 180 pixels make 1 unit.
    Vector2 offset = (button.center() - Vector2(640, 360)) * (2.0f * 2.0f / 720.0f);
    intArray2D& map = *Object::FindObjectOfType<GalaxyGenerator>()->galaxyMap;
    StarSystemInfo* chosen = nullptr;
    for (StarSystemInfo* star : StarsOnScreen()) {
        Vector3 under = star->transform()->position() + Vector3(offset.x, offset.y, 0.0f);
        int a = Mathf::RoundToInt(under.x), r = Mathf::RoundToInt(under.y);
        // The point under the button must lie within 0.4 units of a star's centre. For example
        // (10.3, 4.2) rounds to cell (10, 4) and is 0.36 away, so it qualifies if that cell holds
        // a star.
        if (map[a + 50][r + 50] != 0 && (Vector2(a, r) - Vector2(under.x, under.y)).magnitude() < 0.4f) {
            chosen = star;
            break;
        }
    }
    ASSERT_NE(chosen, nullptr);
    world.Tap(ScreenPointOf(chosen->transform()->position()));
    // As many frames as the tapping test allows for the zoom and the settling (30 + 90), so the
    // other star really is under the button when it is pressed.
    world.engine.RunFrames(120);
    // Pressed and released in separate steps and not through Tap(), so that the choice can be
    // checked while the finger is still down.
    world.input().InjectTouch(0, TouchPhase::Began, button.center());
    world.engine.Step();
    EXPECT_EQ(touch->systemInfo.get(), chosen);
    EXPECT_EQ(rig->FirstTarget()->targetTransform.get(), chosen->transform());
    // Copied before the release, which leaves the scene that holds the star.
    const std::vector<int32_t> planets = chosen->planetSeedList;
    world.input().InjectTouch(0, TouchPhase::Ended, button.center());
    world.engine.Step();
    world.engine.Step();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "05_StarSystemScene");
    EXPECT_EQ(StarSystemManager::lm->planetSeedList, planets);
}

}  // namespace
}  // namespace lodestar
