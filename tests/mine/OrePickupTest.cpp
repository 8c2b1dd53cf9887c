/*
 * Exercises loose pickups on the mine floor: contact, box openings and the artifact radar. The
 * tests drop a pickup, let the engine step so that it starts, then call its methods, raise the
 * radar event or move the character onto it and step the physics. What happened is read from state
 * the pickup shares with the game: the backpack list, the statistics, the inventory rows, the
 * manager's lists and the display's open button. A Ref to the pickup's object tells whether it was
 * destroyed, since it then reads false.
 */
#include "mine/MineGameFixture.h"
#include "platform/core/Log.h"
#include "platform/services/ParticlePool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace lodestar {
namespace {

using E = TileOre_ENUM;

class OrePickups : public MineGame {
protected:
    // The statistic a kind counts in.
    int Counted(E kind) const {
        const PlayerStatistics& s = player->playerStats;
        // Both box sizes share one counter. A kind without a case reads -1 before and after, so it
        // would suit only rows that expect no count.
        switch (kind) {
            case E::Iron: return s.ironMined;
            case E::Collectible: return s.collectibleMined;
            case E::Artifact: return s.artifactMined;
            case E::Box:
            case E::BigBox: return s.boxMined;
            default: return -1;
        }
    }
    // Items a box or a collectible can give: rows 0 to 14.
    int ItemsHeld() const {
        // The sum does not depend on which item was drawn, so a gift shows as the difference
        // between two calls.
        int n = 0;
        for (int row = 0; row < 15; ++row) n += inventory->Row(static_cast<InventoryItem_Enum>(row)).num;
        return n;
    }
    bool Listed(const Ore* ore) const {
        return std::any_of(manager->oreLocationList.begin(), manager->oreLocationList.end(),
                           [&](const Ref<GameObject>& o) { return o.get() == ore->gameObject(); });
    }
    // Fills with lead up to the current size less freeSlots: 3 leaves room for three more, 0 makes
    // the backpack full. freeSlots must not exceed the size, as the difference is cast to an
    // unsigned type. Lead is no kind in the contact table, so a new last entry stands out.
    void FillBackpack(int freeSlots) {
        backpack->backpackList.assign(static_cast<size_t>(backpack->currBackpackSize - freeSlots), E::Lead);
    }
};

// Walking into a pickup, by kind, by who touches it and by the room in the backpack.
TEST_F(OrePickups, ContactTable) {
    GameObject* crate = GameObject::Create("Crate");
    auto* crateBody = crate->AddComponent<BoxCollider>();
    struct Case {
        const char* name;
        E kind;
        bool byPlayer;
        bool dead;
        int freeSlots;
        // A taken pickup is destroyed, unlisted, put in the backpack and counted. With openButton
        // the pickup stays and the display holds it instead.
        bool taken;
        bool openButton;
    };
    // Boxes offer the button even with no free slot, because contact with them puts nothing in the
    // backpack.
    const Case cases[] = {
        {"iron", E::Iron, true, false, 3, true, false},
        {"iron, backpack full", E::Iron, true, false, 0, false, false},
        {"iron, player dead", E::Iron, true, true, 3, false, false},
        {"iron, touched by a crate", E::Iron, false, false, 3, false, false},
        {"collectible, one slot free", E::Collectible, true, false, 1, true, false},
        {"collectible, backpack full", E::Collectible, true, false, 0, false, false},
        {"artifact", E::Artifact, true, false, 3, true, false},
        {"box", E::Box, true, false, 3, false, true},
        {"big box, backpack full", E::BigBox, true, false, 0, false, true},
        {"box, player dead", E::Box, true, true, 3, false, false},
        {"box, touched by a crate", E::Box, false, false, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillBackpack(c.freeSlots);
        player->playerDead = c.dead;
        // All rows share one display. The button lit by the big box row would otherwise still be
        // on for the dead player's box, which expects it off.
        hud->OpenButton->SetActive(false);
        hud->boxGO = nullptr;
        Ore* ore = Drop(c.kind, kFloorRow, kRight);
        engine->Step();
        const Ref<GameObject> pickup = ore->gameObject();
        // Statistics and items add up from row to row, so the checks below compare against these
        // readings and not against fixed numbers.
        const size_t carried = backpack->backpackList.size();
        const int counted = Counted(c.kind);
        const int items = ItemsHeld();

        ore->OnTriggerEnter(c.byPlayer ? static_cast<Collider&>(*body) : *crateBody);

        EXPECT_EQ(!pickup, c.taken);
        EXPECT_EQ(Listed(ore), !c.taken);
        EXPECT_EQ(backpack->backpackList.size(), carried + (c.taken ? 1 : 0));
        if (c.taken) { EXPECT_EQ(backpack->backpackList.back(), c.kind); }
        EXPECT_EQ(Counted(c.kind), counted + (c.taken ? 1 : 0));
        // A collectible gives one to three items on top of its backpack entry. Boxes give nothing
        // here, since touching one does not open it.
        const int gift = ItemsHeld() - items;
        if (c.taken && c.kind == E::Collectible) {
            EXPECT_GE(gift, 1);
            EXPECT_LE(gift, 3);
        } else {
            EXPECT_EQ(gift, 0);
        }
        EXPECT_EQ(hud->OpenButton->activeSelf(), c.openButton);
        if (c.openButton) { EXPECT_EQ(hud->boxGO.get(), pickup.get()); }
        if (pickup) {
            EXPECT_FALSE(ore->collected);
            // Destroying comes first, as the erase drops only Refs that already read false.
            // Without both, the next row would start with this pickup still on its cell.
            Object::Destroy(pickup.get());
            std::erase_if(manager->oreLocationList, [](const Ref<GameObject>& o) { return !o; });
        }
    }
}

TEST_F(OrePickups, AnArtifactTakenLeavesTheArtifactListByItsTileKey) {
    // A second entry that no pickup claims yet. It keeps the list from running empty at the first
    // artifact, which would clear the world too early.
    const Vector3 elsewhere = Centre(60, 70);
    // Dropped off its cell's centre by the push of the drop: the key is still the centre.
    Ore* ore = Drop(E::Artifact, kFloorRow, kRight);
    ore->transform()->SetPosition(Centre(kFloorRow, kRight) + Vector3(0.3f, 0.2f, 0.0f));
    manager->artifactLocationList = {elsewhere, Centre(kFloorRow, kRight)};
    engine->Step();
    EXPECT_TRUE(ore->isArtifact);
    EXPECT_EQ(ore->originalTilePosition, Centre(kFloorRow, kRight));

    ore->OnTriggerEnter(*body);
    EXPECT_EQ(manager->artifactLocationList, std::vector<Vector3>{elsewhere});
    EXPECT_TRUE(Messages().empty()) << "one artefact is still buried";

    // A restored pickup brings its key along.
    Ore* restored = Drop(E::Artifact, kFloorRow, kRight - 2);
    // Set before the first step, which must leave it alone. The pickup lies in another cell, so a
    // key taken from its position would not match the remaining entry and the list would not run
    // empty.
    restored->originalTilePosition = elsewhere;
    engine->Step();
    EXPECT_EQ(restored->originalTilePosition, elsewhere);
    restored->OnTriggerEnter(*body);
    EXPECT_TRUE(manager->artifactLocationList.empty());
    EXPECT_EQ(Messages().size(), 1u) << "the last one clears the world";
    EXPECT_TRUE(SaveKeys::LevelCleared(Meteor).Load());
}

// Through the physics: the character walks into iron and a box.
TEST_F(OrePickups, TheCharacterPicksUpByTouching) {
    Ore* iron = Drop(E::Iron, kFloorRow, kLeft + 3);
    Ore* box = Drop(E::Box, kFloorRow, kLeft + 6);
    StepSeconds(1.0f);  // the pickups come to rest on the floor
    const Ref<GameObject> ironObject = iron->gameObject();
    StandAt(kFloorRow, kLeft + 3);
    StepPhysics();
    EXPECT_FALSE(ironObject);
    EXPECT_EQ(backpack->backpackList, std::vector<E>{E::Iron});
    EXPECT_EQ(Played(), std::vector<std::string>{"PickupOre"});

    StandAt(kFloorRow, kLeft + 6);
    StepPhysics();
    EXPECT_TRUE(hud->OpenButton->activeSelf());
    EXPECT_EQ(hud->boxGO.get(), box->gameObject());
    // Shown again on every step the character stays.
    hud->OpenButton->SetActive(false);
    StepPhysics();
    EXPECT_TRUE(hud->OpenButton->activeSelf());
    // Walking off the box hides the button again without taking the box.
    StandAt(kFloorRow, kLeft);
    StepPhysics();
    EXPECT_FALSE(hud->OpenButton->activeSelf());
    EXPECT_FALSE(box->collected);
}

// Opening a box draws 1 (Box) or 7 to 13 (BigBox) times, each a random item or a shower of 3 to 6
// ores, 0.25 seconds apart; the box counts once and is gone.
TEST_F(OrePickups, BoxOpeningsWithASeededGenerator) {
    // Gifts leave no pickup behind, so the captured log is what they are counted from.
    LogCapture log;
    for (uint32_t seed : {1u, 2u, 3u, 17u, 99u}) {
        for (E kind : {E::Box, E::BigBox}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " kind " << static_cast<int>(kind));
            // Ores showered by the round before would be counted with this round's, so they go
            // first.
            for (const Ref<GameObject>& o : manager->oreLocationList)
                if (o) Object::Destroy(o.get());
            manager->oreLocationList.clear();
            Ore* box = Drop(kind, kFloorRow, kRight);
            engine->Step();
            // Done by hand in place of a contact, so that the opening has a shown button to hide.
            hud->ShowOpenButton(box->gameObject());
            const Ref<GameObject> boxObject = box->gameObject();
            const int boxes = player->playerStats.boxMined;
            sounds().Clear();
            log.Clear();

            Random::InitState(seed);
            // Looks ahead at the number of draws. The same seed is set again afterwards, so
            // OpenBox meets the same first random number; this holds only while a big box draws
            // its count before anything else.
            const int expected = kind == E::Box ? 1 : Random::Range(7, 14);
            Random::InitState(seed);
            box->OpenBox();
            EXPECT_FALSE(boxObject);
            EXPECT_TRUE(manager->oreLocationList.empty());
            EXPECT_EQ(player->playerStats.boxMined, boxes + 1);
            EXPECT_FALSE(hud->OpenButton->activeSelf());
            EXPECT_EQ(Played(), std::vector<std::string>{"PartyHorn"});

            // Waits for all draws and some time beyond: 13 draws take 3.25 seconds, so the wait is
            // 5.75; a single draw waits 2.75.
            StepSeconds(0.25f * static_cast<float>(expected) + 2.5f);
            // Gifts are logged; every other draw was a shower of 3 to 6 ores.
            int gifts = 0;
            for (const std::string& line : log.Lines(LogLevel::Info)) gifts += line.rfind("Added ", 0) == 0 ? 1 : 0;
            const int ores = static_cast<int>(manager->oreLocationList.size());
            // The number of showers is not known, only bounded by their size. With 8 draws, 3
            // gifts and 22 ores, the fewest showers are (22 + 5) / 6 = 4 and the most 22 / 3 = 7,
            // so 8 has to lie between 7 and 10.
            EXPECT_LE(gifts + (ores + 5) / 6, expected);
            EXPECT_GE(gifts + ores / 3, expected);
            if (kind == E::Box) {
                // With a single draw the outcome is exact: one gift and no ore, or no gift and one
                // shower.
                EXPECT_TRUE(gifts == 1 ? ores == 0 : ores >= 3 && ores <= 6);
            }
        }
    }
}

TEST_F(OrePickups, OnlyBoxesOpen) {
    Ore* iron = Drop(E::Iron, kFloorRow, kRight);
    engine->Step();
    const int boxes = player->playerStats.boxMined;
    // On a kind that is not a box the call has to change nothing: the iron stays listed, no box is
    // counted and no sound is played.
    iron->OpenBox();
    EXPECT_TRUE(Listed(iron));
    EXPECT_EQ(player->playerStats.boxMined, boxes);
    EXPECT_TRUE(Played().empty());
}

TEST_F(OrePickups, TheRadarMarksEachLooseArtifactOnce) {
    Ore* artifact = Drop(E::Artifact, kFloorRow, kRight);
    Ore* iron = Drop(E::Iron, kFloorRow, kRight - 2);
    engine->Step();
    ASSERT_NE(ParticlePool::instance(), nullptr);
    MineManager::onArtifactRadar.Raise();
    ASSERT_TRUE(artifact->tempParticleGameObj);
    // Kept to compare addresses, so that a second radar pulse replacing the marker with a new one
    // would be noticed.
    GameObject* marker = artifact->tempParticleGameObj.get();
    EXPECT_EQ(marker->transform()->parent(), artifact->transform());
    const Vector3 at = artifact->transform()->position();
    EXPECT_EQ(marker->transform()->position(), Vector3(at.x, at.y, at.z - 0.8f));
    MineManager::onArtifactRadar.Raise();
    EXPECT_EQ(artifact->tempParticleGameObj.get(), marker) << "one marker while it shows";
    EXPECT_FALSE(iron->tempParticleGameObj);

    // A taken artefact listens no more.
    artifact->OnTriggerEnter(*body);
    engine->Step();
    // The event is static, so a listener left on it would outlive its pickup. The iron is still
    // lying there, so a count of 0 also shows that iron does not listen.
    EXPECT_EQ(MineManager::onArtifactRadar.count(), 0);
}

}  // namespace
}  // namespace lodestar
