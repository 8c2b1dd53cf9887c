/*
 * Checks how a dropped bag gives its ores back when the character touches it. Bag() makes one from
 * the scene's template, fills it and enters it in the mine's list; Touch() then brings the
 * character onto it and away again. Ores move from the end of the bag's list while the backpack
 * has room, and a bag that has been emptied disappears together with its entry.
 */
#include "player/PlayerTestWorld.h"

#include "mine/DroppedBackpack.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/MineSceneTemplates.h"

#include <gtest/gtest.h>

#include <vector>

namespace lodestar {
namespace {

using O = TileOre_ENUM;

// A bag from the scene's template lying still beside the character, which has the trigger the
// mine's contacts look for.
class DroppedBag : public PlayerWorld {
protected:
    DroppedBag() {
        // Starts out of reach, so that a new bag is not picked up before the test calls Touch().
        character->transform()->SetPosition(kAway);
    }

    DroppedBackpack* Bag(const std::vector<O>& ores) {
        GameObject* bag = Object::Instantiate(MineSceneTemplates::DroppedBag(), kBagAt, Quaternion::identity());
        // Kinematic, so that gravity does not carry the bag away from the spot Touch() goes to.
        bag->GetComponent<Rigidbody>()->SetIsKinematic(true);
        auto* dropped = bag->GetComponent<DroppedBackpack>();
        dropped->CopyToDroppedBackpack(ores);
        mine->droppedBackpackLocationList.push_back(bag);
        return dropped;
    }
    // The character walks onto the bag and off it again.
    void Touch() {
        character->transform()->SetPosition(kBagAt);
        engine.RunFrames(3);
        // Stepping away ends the contact, so that the next Touch() makes a new one.
        character->transform()->SetPosition(kAway);
        engine.RunFrames(3);
    }
    int Recovered() const {
        int n = 0;
        // Counts over the whole test: Forget() does not reset it, so the full backpack still gives
        // 1 and the last touch gives 2.
        for (const std::string& text : Texts()) n += text == "RECOVERED BACKPACK" ? 1 : 0;
        return n;
    }

    const Vector3 kBagAt{0.0f, 0.0f, 0.0f};
    const Vector3 kAway{10.0f, 0.0f, 0.0f};
};

TEST_F(DroppedBag, GivesBackTheLastOresDroppedAsFarAsTheyFitAndWaitsWithTheRest) {
    Start();
    // Seven of ten places are taken, which leaves room for three of the eight ores in the bag.
    backpack->backpackList = {O::Iron, O::Iron, O::Iron, O::Iron, O::Iron, O::Iron, O::Iron};
    ASSERT_EQ(backpack->currBackpackSize, 10);
    const std::vector<O> dropped = {O::Lead, O::Copper, O::Amethyst, O::Nickel, O::Cobalt, O::Silver, O::Garnet, O::Topaz};
    DroppedBackpack* bag = Bag(dropped);
    Ref<GameObject> alive = bag->gameObject();

    Touch();
    EXPECT_EQ(backpack->backpackList.size(), 10u);
    EXPECT_EQ(std::vector<O>(backpack->backpackList.begin() + 7, backpack->backpackList.end()),
              (std::vector<O>{O::Topaz, O::Garnet, O::Silver})) << "last dropped first";
    EXPECT_EQ(bag->backpackList, std::vector<O>(dropped.begin(), dropped.begin() + 5));
    EXPECT_EQ(Recovered(), 1);
    ASSERT_TRUE(alive);
    EXPECT_EQ(mine->droppedBackpackLocationList.size(), 1u);

    // Full: nothing moves, no text, the bag waits.
    Forget();
    Touch();
    EXPECT_EQ(bag->backpackList.size(), 5u);
    EXPECT_EQ(Recovered(), 1) << "no new text";

    // Sold, touched again: the rest comes back and the bag goes.
    backpack->SellBackpack();
    Touch();
    // The five ores that stayed in the bag, last one first again.
    EXPECT_EQ(backpack->backpackList, (std::vector<O>{O::Cobalt, O::Nickel, O::Amethyst, O::Copper, O::Lead}));
    EXPECT_EQ(Recovered(), 2);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(mine->droppedBackpackLocationList.empty());
}

TEST_F(DroppedBag, TheDeadTakeNothingAndOnlyThePlayerTouchesIt) {
    Start();
    DroppedBackpack* bag = Bag({O::Gold, O::Ruby});
    Ref<GameObject> alive = bag->gameObject();
    // The same bag serves all three touches: the first two must leave both ores in it for the
    // third to take.
    player->playerDead = true;
    Touch();
    EXPECT_EQ(bag->backpackList.size(), 2u);
    player->playerDead = false;
    character->tag = "Untagged";
    Touch();
    EXPECT_EQ(bag->backpackList.size(), 2u) << "not tagged Player";
    character->tag = "Player";
    Touch();
    EXPECT_FALSE(alive) << "taken whole, the bag goes";
    EXPECT_EQ(backpack->backpackList, (std::vector<O>{O::Ruby, O::Gold}));
}

}  // namespace
}  // namespace lodestar
