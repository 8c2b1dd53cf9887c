#pragma once

#include "mine/MineWorkFixture.h"
#include "movement/DirectionChecker.h"
#include "movement/RaycastCharacterController.h"
#include "movement/RaycastCharacterInput.h"
#include "player/PlayerBackpack.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerO2Tank.h"
#include "player/SimpleHealth.h"
#include "scenes/CharacterBuilder.h"
#include "player/EnergyDrinkEffect.h"
#include "ui/UIManager_Inventory.h"
#include "ui/UIManager_PopUp.h"
#include "ui/UIManager_Shop.h"

namespace lodestar {

// Faces where the test says.
class TestFacing : public DirectionChecker {
public:
    int32_t facing = 1;
    int32_t CurrentDirection() const override { return facing; }
};

// Input set by the test itself before each step.
class PlayerTestInput : public RaycastCharacterInput {};

// The player in a real mine: MineWork's generated Meteor mine with its hand-worked area (rows 45 to 66,
// columns 40 to 90 of solid Ground0), and the game's character with the whole hub the level scene
// builds. The character stands frozen (its controller inactive) in an emptied room around kRoom, facing
// right, unless a test lets it move.
class PlayerMineWorld : public MineWork {
protected:
    static constexpr int kRow = 55, kCol = 60;

    void SetUp() override {
        MineWork::SetUp();
        controller->controllerActive = false;
        EmptyRoom({kRow, kCol}, 2);
        StandIn({kRow, kCol});
    }

    // The game's character and hub in place of the bare hub the mine's tests use, with the screens the
    // hub talks to.
    void BuildPlayer() override {
        BuildScope build;
        GameObject* screens = GameObject::Create("Screens");
        screens->AddComponent<UIManager_PopUp>();
        screens->AddComponent<UIManager_Inventory>();
        screens->AddComponent<UIManager_Shop>();
        screens->AddComponent<EnergyDrinkEffect>();
        character = BuildCharacter(Vector3::zero());
        controller = character->GetComponent<RaycastCharacterController>();
        input = character->AddComponent<PlayerTestInput>();
        controller->touchControls = input;
        facing = character->AddComponent<TestFacing>();
        controller->directionChecker = facing;
        health = character->AddComponent<SimpleHealth>();
        health->zeroHealthAction = ZeroHealthAction::RESPAWN;
        player = BuildPlayerHub(character);
        inventory = player->GetComponent<PlayerInventory>();
        precision = player->GetComponent<PlayerPrecision>();
        o2 = player->GetComponent<PlayerO2Tank>();
        fuel = player->GetComponent<PlayerFuelTank>();
    }

    // The character standing in a cell (its origin a quarter cell above the cell's floor).
    void StandIn(TileIndex cell, float dx = 0.0f) {
        const Vector3 centre = ts().WorldPositionFromTileIndex(cell);
        character->transform()->SetPosition(Vector3(centre.x + dx, centre.y - 0.25f, 0.0f));
    }
    int Held(InventoryItem_Enum item) const { return inventory->Row(item).num; }
    std::vector<std::string> Texts() const { return manager->floatingText->messages(); }

    GameObject* character = nullptr;
    RaycastCharacterController* controller = nullptr;
    PlayerTestInput* input = nullptr;
    TestFacing* facing = nullptr;
    SimpleHealth* health = nullptr;
    PlayerO2Tank* o2 = nullptr;
    PlayerFuelTank* fuel = nullptr;
};

}  // namespace lodestar
