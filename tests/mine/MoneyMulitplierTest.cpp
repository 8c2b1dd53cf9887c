/*
 * Builds a small scene once with the doubler owned and once without, and checks after a single
 * engine step whether the badge object is active and, when it is, that its text reads "2".
 */
#include "mine/MoneyMulitplier.h"
#include "movement/RaycastCharacterController.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "scenes/CharacterBuilder.h"

#include <gtest/gtest.h>

namespace lodestar {

// The badge at its start: "2" while the credit doubler is owned (a loaded slot), hidden otherwise.
TEST(MoneyMulitplier, ShowsTwoAtItsStartOnlyWhileTheDoublerIsOwned) {
    for (bool owned : {true, false}) {
        // Each round gets its own engine, so the badge goes through its first step again with the
        // other count.
        Engine engine;
        GameObject* badge = nullptr;
        {
            BuildScope build;
            GameObject* character = BuildCharacter(Vector3::zero());
            character->GetComponent<RaycastCharacterController>()->SetEnabled(false);
            PlayerManager* player = BuildPlayerHub(character);
            player->GetComponent<PlayerInventory>()->Row(InventoryItem_Enum::CreditDoubler).num = owned ? 1 : 0;
            badge = GameObject::Create("MultiplierText");
            auto* multiplier = GameObject::Create("Multiplier")->AddComponent<MoneyMulitplier>();
            multiplier->multiplierText = badge->AddComponent<Text>();
        }
        // The count must be in the inventory before this step, because the badge is judged after
        // this one alone.
        engine.Step();
        EXPECT_EQ(badge->activeSelf(), owned);
        if (owned) { EXPECT_EQ(badge->GetComponent<Text>()->text, "2"); }
    }
}

}  // namespace lodestar
