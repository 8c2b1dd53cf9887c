#pragma once

#include "game/LevelManager.h"
#include "game/SaveTypes.h"
#include "mine/DroppedBackpack.h"
#include "mine/FOWRevealer.h"
#include "mine/MineManager.h"
#include "movement/RaycastCharacterController.h"
#include "movement/RaycastCharacterInput.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/FloatingText.h"
#include "platform/ui/TouchButton.h"
#include "player/PlayerBackpack.h"
#include "player/PlayerFlashlight.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "player/PlayerO2Tank.h"
#include "player/PlayerPrecision.h"
#include "player/PlayerStrength.h"
#include "player/PlayerUpgrades.h"
#include "player/SimpleHealth.h"
#include "scenes/CharacterBuilder.h"
#include "ui/UIManager_Inventory.h"
#include "ui/UIManager_PopUp.h"

#include "platform/save/SaveTestFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lodestar {

// Leaves the character standing: the tests drive the player's data, not the controls.
class IdleInput : public RaycastCharacterInput {};

// A level in miniature for the player's data: slot 1 of Meteor in a fresh data folder, the hub with
// its eight siblings, the character with its health, the mine's floating-text display, the pop-up
// manager's credits window and silent sound that remembers what was played. Nothing starts until
// Start() steps the first frame.
class PlayerWorld : public ::testing::Test {
protected:
    PlayerWorld() {
        RegisterSaveTypes();
        sound = engine.Add(std::make_unique<SoundManager>(std::make_unique<NullAudioBackend>()));
        BuildScope build;
        levels = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        levels->saveSlot = 1;
        levels->currentLevel = Meteor;
        mine = GameObject::Create("MineManager")->AddComponent<MineManager>();
        mine->floatingText = GameObject::Create("FloatingText")->AddComponent<FloatingText>();
        popUp = GameObject::Create("PopUp")->AddComponent<UIManager_PopUp>();
        popUp->creditsPopUpWindow = GameObject::Create("CreditsPopUp");
        popUp->creditsPopUpWindow->SetActive(false);
        popUp->gameObject()->AddComponent<UIManager_Inventory>();

        character = BuildCharacter(Vector3(0.0f, 0.0f, 0.0f));
        controller = character->GetComponent<RaycastCharacterController>();
        controller->touchControls = character->AddComponent<IdleInput>();
        health = character->AddComponent<SimpleHealth>();
        health->zeroHealthAction = ZeroHealthAction::RESPAWN;
        BuildHub();
    }

    // The hub with its siblings and the looks they switch, as the level scene builds it, and the touch
    // controls' ability buttons.
    void BuildHub() {
        BuildScope build;
        player = BuildPlayerHub(character);
        GameObject* hub = player->gameObject();
        inventory = hub->GetComponent<PlayerInventory>();
        upgrades = hub->GetComponent<PlayerUpgrades>();
        backpack = hub->GetComponent<PlayerBackpack>();
        o2 = hub->GetComponent<PlayerO2Tank>();
        fuel = hub->GetComponent<PlayerFuelTank>();
        flashlight = hub->GetComponent<PlayerFlashlight>();
        precision = hub->GetComponent<PlayerPrecision>();
        strength = hub->GetComponent<PlayerStrength>();
        for (auto* button : {&player->JumpButton, &player->JetpackButton, &player->MiningLaserButton}) {
            *button = GameObject::Create("AbilityButton")->AddComponent<TouchButton>();
            (*button)->SetActivated(false);
            (*button)->SetVisible(false);
        }
    }

    void Start() { engine.Step(); }

    NullAudioBackend& sounds() { return static_cast<NullAudioBackend&>(sound->backend()); }
    std::vector<std::string> Played() { return sounds().groups(); }
    std::vector<std::string> Texts() const { return mine->floatingText->messages(); }
    bool CreditsWindowOpen() const { return popUp->creditsPopUpWindow->activeSelf(); }
    void Forget() {
        sounds().Clear();
        popUp->creditsPopUpWindow->SetActive(false);
    }

    SaveTestFolder folder;
    Engine engine{EngineConfig{true, 1.0f / 60.0f}};
    SoundManager* sound = nullptr;
    LevelManager* levels = nullptr;
    MineManager* mine = nullptr;
    UIManager_PopUp* popUp = nullptr;
    PlayerManager* player = nullptr;
    PlayerInventory* inventory = nullptr;
    PlayerUpgrades* upgrades = nullptr;
    PlayerBackpack* backpack = nullptr;
    PlayerO2Tank* o2 = nullptr;
    PlayerFuelTank* fuel = nullptr;
    PlayerFlashlight* flashlight = nullptr;
    PlayerPrecision* precision = nullptr;
    PlayerStrength* strength = nullptr;
    GameObject* character = nullptr;
    RaycastCharacterController* controller = nullptr;
    SimpleHealth* health = nullptr;
};

}  // namespace lodestar
