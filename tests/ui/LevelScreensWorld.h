#pragma once

#include "game/LevelManager.h"
#include "game/SaveTypes.h"
#include "mine/DroppedBackpack.h"
#include "movement/CharacterTouchControls.h"
#include "movement/RaycastCharacterController.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/PresentationTestEngine.h"
#include "platform/save/SaveTestFolder.h"
#include "platform/services/DailyReward.h"
#include "platform/services/WallClock.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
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
#include "scenes/HudBuilder.h"
#include "ui/CameraFollow2D.h"
#include "ui/UIManager_HUD.h"
#include "ui/UIManager_Inventory.h"
#include "ui/UIManager_PopUp.h"
#include "ui/UIManager_Shop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lodestar {

// Remembers every death instead of dying, so a test can read how the character was asked to die.
class RecordingHealth : public SimpleHealth {
public:
    std::vector<bool> deaths;
    void Die(bool ragdoll) override { deaths.push_back(ragdoll); }
};

// The level's screens as the level scene builds them, over slot 1 of Meteor in a fresh data folder:
// the player's hub with its eight siblings, the character with its touch controls and health, the
// level camera and a stopped wall clock. No rewarded video is ever ready unless a test adds its own
// ads service. Nothing starts until Start() steps the first frame.
class LevelScreensWorld : public ::testing::Test {
protected:
    LevelScreensWorld() : LevelScreensWorld(1280, 720) {}
    // On a screen of another size.
    LevelScreensWorld(int width, int height) : world(false, width, height) {
        RegisterSaveTypes();
        clock = world.engine.Add(std::make_unique<WallClock>());
        clock->StopAt(kStartMoment);

        BuildScope build;
        levels = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        levels->saveSlot = 1;
        levels->currentLevel = Meteor;

        character = BuildCharacter(Vector3(0.0f, 0.0f, 0.0f));
        controller = character->GetComponent<RaycastCharacterController>();
        touch = character->AddComponent<CharacterTouchControls>();
        controller->touchControls = touch;
        health = character->AddComponent<RecordingHealth>();

        GameObject* hub = GameObject::Create("PlayerManager");
        player = hub->AddComponent<PlayerManager>();
        player->inventory = inventory = hub->AddComponent<PlayerInventory>();
        player->upgrades = hub->AddComponent<PlayerUpgrades>();
        player->backpack = backpack = hub->AddComponent<PlayerBackpack>();
        player->o2Tank = o2 = hub->AddComponent<PlayerO2Tank>();
        player->fuelTank = fuel = hub->AddComponent<PlayerFuelTank>();
        player->flashlight = hub->AddComponent<PlayerFlashlight>();
        player->precision = hub->AddComponent<PlayerPrecision>();
        player->strength = hub->AddComponent<PlayerStrength>();
        player->characterGO = character;
        player->controller = controller;
        backpack->droppedBagPrefab = Prefab("DroppedBackpack", [] {
            GameObject* bag = GameObject::Create("DroppedBackpack");
            bag->AddComponent<DroppedBackpack>();
            return bag;
        });

        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->AddComponent<Camera>();
        camera = cameraObject->AddComponent<CameraFollow2D>();

        screens = BuildLevelScreens();
        hud = screens.hud;
        bar = screens.inventory;
        popUp = screens.popUp;
        player->JumpButton = hud->JumpButton;
        player->JetpackButton = hud->JetpackButton;
        player->MiningLaserButton = hud->MiningLaserButton;
    }

    // The first frame; a new mine opens with its welcome messages, which are read and closed here.
    void Start() {
        world.engine.Step();
        while (popUp->popupShowing) popUp->HidePopUp();
        ForgetSounds();
    }
    void Frames(int n) { world.engine.RunFrames(n); }
    bool Press(const std::string& path) { return world.events().Press(path); }

    int Played(const std::string& group) { return world.sounds().Count(group); }
    std::vector<std::string> Sounds() { return world.sounds().groups(); }
    void ForgetSounds() { world.sounds().Clear(); }

    static bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }
    static bool Usable(const Ref<TouchButton>& button) { return button->activated() && button->visible(); }
    bool BarShown() const { return bar->inventoryShown; }

    // 2026-03-01 00:00 UTC.
    static constexpr int64_t kStartMoment = 1772323200000;

    LogCapture logs;
    SaveTestFolder folder;
    PresentationTestEngine world;
    WallClock* clock = nullptr;
    LevelManager* levels = nullptr;
    GameObject* character = nullptr;
    RaycastCharacterController* controller = nullptr;
    CharacterTouchControls* touch = nullptr;
    RecordingHealth* health = nullptr;
    PlayerManager* player = nullptr;
    PlayerInventory* inventory = nullptr;
    PlayerBackpack* backpack = nullptr;
    PlayerO2Tank* o2 = nullptr;
    PlayerFuelTank* fuel = nullptr;
    CameraFollow2D* camera = nullptr;
    LevelScreens screens;
    UIManager_HUD* hud = nullptr;
    UIManager_Inventory* bar = nullptr;
    UIManager_PopUp* popUp = nullptr;
};

}  // namespace lodestar
