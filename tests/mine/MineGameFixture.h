#pragma once

#include "game/LevelManager.h"
#include "game/SaveKeys.h"
#include "game/SaveTypes.h"
#include "mine/BareMine.h"
#include "mine/MineGenStartArea.h"
#include "mine/MineGenerator.h"
#include "mine/MineManager.h"
#include "mine/Ore.h"
#include "mine/RecordingFOW.h"
#include "mine/TileFlags.h"
#include "mine/TileItem_ENUM.h"
#include "mine/TileMapSerializer.h"
#include "mine/TileSystemManager.h"
#include "movement/RaycastCharacterController.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/services/AchievementsRecorder.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/services/FloatingText.h"
#include "platform/tilemap/TileSystem.h"
#include "platform/ui/Text.h"
#include "player/PlayerBackpack.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "player/PlayerO2Tank.h"
#include "player/PlayerPrecision.h"
#include "player/PlayerStrength.h"
#include "player/PlayerUpgrades.h"
#include "scenes/CharacterBuilder.h"
#include "scenes/LoadingScene.h"
#include "ui/CameraFollow2D.h"
#include "ui/UIManager_HUD.h"
#include "ui/UIManager_Inventory.h"
#include "ui/UIManager_PopUp.h"
#include "ui/UIManager_Shop.h"

#include "platform/save/SaveTestFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lodestar {

// Counts the physics steps, so a test can step exactly one.
class PhysicsStepCounter : public Component {
public:
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

// A level of slot 1 in a fresh data folder: the loading scene's mine (a plain generated Meteor mine,
// its start area on the left, solid ground from row 45 down but for a room and the artefacts), the player hub with its gear, the
// character tagged "Player" with a trigger around its body (its controller switched off, so it stays
// where a test puts it), and the heads-up display's context buttons, the shop button, the pop-up
// queue and the level camera. Restart() builds the level again in a new engine from the saved files,
// as entering the world again does.
class MineGame : public ::testing::Test {
protected:
    // The room the tests work in: rows 48 to 50, columns 56 to 66, floored by row 51.
    static constexpr int kFloorRow = 50;
    static constexpr int kLeft = 56, kRight = 66;

    void SetUp() override {
        RegisterSaveTypes();
        StartEngine();
        BuildMine(/*generate=*/true);
        BuildLevel();
        engine->Step();
        // A new mine greets the player; the tests start with the messages read and nothing heard.
        DismissMessages();
        sounds().Clear();
    }

    void StartEngine() {
        engine.reset();
        engine = std::make_unique<Engine>();
        sound = engine->Add(std::make_unique<SoundManager>(std::make_unique<NullAudioBackend>()));
        achievements = engine->Add<Achievements>(std::make_unique<AchievementsRecorder>());
        engine->Add<Analytics>(std::make_unique<AnalyticsRecorder>());
        Random::InitState(1234);
    }

    // The loading scene's mine, generated or (generate false) loaded from the level file by the
    // generator's own start.
    void BuildMine(bool generate, bool tutorial = false, bool challenge = false) {
        {
            BuildScope build;
            level = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
            level->saveSlot = 1;
            level->currentLevel = Meteor;
            level->tutorialLevel = tutorial;
            level->challengeLevel = challenge;
            mine = LoadingScene::BuildMine();
            fog = RecordingFOW::InstallOn(mine);
            BareMine(*mine.mineGenerator, /*keepArtifacts=*/true);
            mine.mineGenerator->startLocation = static_cast<int>(MineGenStartArea::LEFT);
            mine.mineGenerator->loading = generate;
        }
        manager = mine.mineManager;
        if (generate) {
            mine.mineGenerator->GenerateMineWithoutWaits();
            CarveRoom();
        } else {
            for (int frames = 0; !manager->MapLoaded && frames < 300; ++frames) engine->Step();
            ASSERT_TRUE(manager->MapLoaded);
        }
    }

    // The level scene's objects that the mine's pickups, blocks and saves talk to: the character, the
    // player hub as the level builds it (with its display), the display's context buttons, the shop
    // button, the pop-up and the camera.
    void BuildLevel() {
        {
            BuildScope build;
            character = BuildCharacter(Vector3::zero());
            controller = character->GetComponent<RaycastCharacterController>();
            controller->SetEnabled(false);
            // The miner's own trigger body, which the facilities and pickups meet.
            body = character->GetComponent<BoxCollider>();
            player = BuildPlayerHub(character);
            GameObject* hub = player->gameObject();
            inventory = hub->GetComponent<PlayerInventory>();
            upgrades = hub->GetComponent<PlayerUpgrades>();
            backpack = hub->GetComponent<PlayerBackpack>();
            o2 = hub->GetComponent<PlayerO2Tank>();
            fuel = hub->GetComponent<PlayerFuelTank>();
            counter = hub->AddComponent<PhysicsStepCounter>();

            shop = GameObject::Create("Shop")->AddComponent<UIManager_Shop>();
            shop->shopButton = Button("ShopButton");
            popUp = GameObject::Create("PopUp")->AddComponent<UIManager_PopUp>();
            popUp->popUpWindow = Button("PopUpWindow");
            popUp->popUpText = GameObject::Create("PopUpText")->AddComponent<Text>();
            popUp->gameObject()->AddComponent<UIManager_Inventory>();
            GameObject* camera = GameObject::Create("Main Camera");
            camera->AddComponent<Camera>();
            cameraFollow = camera->AddComponent<CameraFollow2D>();
        }
        hud = Singleton<UIManager_HUD>::Instance();
        hud->SaveButton = Button("SaveButton");
        hud->LaunchButton = Button("LaunchButton");
        hud->OpenButton = Button("OpenButton");
        // The hub's wake-up put the character at the start; the tests start it in the room.
        StandAt(kFloorRow, kLeft);
    }

    // Leaves the level and comes back: a new engine, the map loaded from the level file, the level's
    // objects and their starts, the hub's among them with the game load.
    void Restart() {
        StartEngine();
        BuildMine(/*generate=*/false);
        BuildLevel();
        engine->Step();
    }

    void CarveRoom() {
        for (int r = kFloorRow - 2; r <= kFloorRow; ++r)
            for (int c = kLeft; c <= kRight; ++c) ts().EraseTile(r, c);
    }

    GameObject* Button(const char* name) {
        GameObject* button = GameObject::Create(name);
        button->SetActive(false);
        return button;
    }

    TileSystem& ts() const { return *mine.tileSystemManager->MineTileSystem; }
    Vector3 Centre(int r, int c) const { return ts().WorldPositionFromTileIndex(r, c); }
    TileIndex CellOf(const GameObject* object) const {
        return ts().ClosestTileIndexFromWorld(object->transform()->position());
    }
    const Brush* ItemBrush(TileItem_ENUM item) const { return (*manager->item_brushes)[static_cast<int>(item)][0]; }
    void PaintItem(int r, int c, TileItem_ENUM item) { ASSERT_NE(ts().PaintTile(r, c, ItemBrush(item)), nullptr); }

    // The character standing on the floor of a cell: its origin 0.25 above the soles.
    void StandAt(int r, int c) { character->transform()->SetPosition(Centre(r, c) + Vector3(0.0f, -0.25f, 0.0f)); }

    // A loose pickup of a kind at a cell's centre, listed as the mine lists its drops.
    Ore* Drop(TileOre_ENUM kind, int r, int c) {
        GameObject* pickup = Object::Instantiate(manager->ore_prefabs[static_cast<size_t>(kind)], Centre(r, c),
                                                 Quaternion::identity());
        manager->oreLocationList.push_back(pickup);
        return pickup->GetComponent<Ore>();
    }

    // Frames until the next physics step has run with its trigger callbacks.
    void StepPhysics(int steps = 1) {
        for (int target = counter->steps + steps; counter->steps < target;) engine->Step();
    }
    void StepSeconds(float seconds) {
        const float until = Time::time() + seconds;
        while (Time::time() < until - 1e-4f) engine->Step();
    }

    // The messages handed to the pop-up: the one on screen, then those waiting.
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        if (popUp->popupShowing) messages.push_back(popUp->popUpText->text);
        messages.insert(messages.end(), popUp->messageQueue.begin(), popUp->messageQueue.end());
        return messages;
    }
    void DismissMessages() {
        popUp->messageQueue.clear();
        popUp->HidePopUp();
    }

    NullAudioBackend& sounds() { return static_cast<NullAudioBackend&>(sound->backend()); }
    std::vector<std::string> Played() { return sounds().groups(); }

    SaveTestFolder folder;
    std::unique_ptr<Engine> engine;
    SoundManager* sound = nullptr;
    AchievementsRecorder* achievements = nullptr;
    LevelManager* level = nullptr;
    LoadingSceneMine mine;
    RecordingFOW* fog = nullptr;
    MineManager* manager = nullptr;
    UIManager_HUD* hud = nullptr;
    UIManager_Shop* shop = nullptr;
    UIManager_PopUp* popUp = nullptr;
    CameraFollow2D* cameraFollow = nullptr;
    PlayerManager* player = nullptr;
    PlayerInventory* inventory = nullptr;
    PlayerUpgrades* upgrades = nullptr;
    PlayerBackpack* backpack = nullptr;
    PlayerO2Tank* o2 = nullptr;
    PlayerFuelTank* fuel = nullptr;
    PhysicsStepCounter* counter = nullptr;
    GameObject* character = nullptr;
    RaycastCharacterController* controller = nullptr;
    BoxCollider* body = nullptr;
};

}  // namespace lodestar
