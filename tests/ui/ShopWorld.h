#pragma once

#include "game/LevelManager.h"
#include "game/SaveTypes.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/render/PresentationTestEngine.h"
#include "platform/save/SaveTestFolder.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/services/LocalRewardedAds.h"
#include "platform/services/Settings.h"
#include "platform/services/UrlOpenRecorder.h"
#include "platform/services/WallClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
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
#include "scenes/ShopBuilder.h"
#include "ui/UIManager_HUD.h"
#include "ui/UIManager_Inventory.h"
#include "ui/UIManager_PopUp.h"
#include "ui/UIManager_Shop.h"
#include "ui/UIManager_Stats.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lodestar {

// The shop and the statistics window as the level builds them, over slot 1 of Meteor in a fresh data
// folder (settings included): the player's hub with its siblings, the heads-up display, the inventory
// bar and the pop-ups, a stopped wall clock, the local ads provider, and recorders for analytics and
// opened links. Nothing starts until Start() steps the first frame.
class ShopWorld : public ::testing::Test {
protected:
    explicit ShopWorld(std::optional<AdShowResult> adResult = std::nullopt, int width = 1280, int height = 720,
                       bool pixels = false)
        : world(pixels, width, height) {
        RegisterSaveTypes();
        Paths::SetConfigDir(folder.Path());
        Settings::Reload();
        LocalRewardedAds::Options options;
        options.result = adResult;
        options.readyDelay = 0.0f;
        ads = world.engine.Add<RewardedAds>(std::make_unique<LocalRewardedAds>(options));
        ads->Initialize("", true);
        clock = world.engine.Add(std::make_unique<WallClock>());
        clock->StopAt(kStartMoment);
        analytics = world.engine.Add<Analytics>(std::make_unique<AnalyticsRecorder>());
        links = world.engine.Add<UrlOpener>(std::make_unique<UrlOpenRecorder>());

        BuildScope build;
        levels = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        levels->saveSlot = 1;
        levels->currentLevel = Meteor;

        GameObject* hub = GameObject::Create("PlayerManager");
        player = hub->AddComponent<PlayerManager>();
        player->inventory = inventory = hub->AddComponent<PlayerInventory>();
        player->upgrades = upgrades = hub->AddComponent<PlayerUpgrades>();
        player->backpack = backpack = hub->AddComponent<PlayerBackpack>();
        player->o2Tank = o2 = hub->AddComponent<PlayerO2Tank>();
        player->fuelTank = fuel = hub->AddComponent<PlayerFuelTank>();
        player->flashlight = flashlight = hub->AddComponent<PlayerFlashlight>();
        player->precision = precision = hub->AddComponent<PlayerPrecision>();
        player->strength = strength = hub->AddComponent<PlayerStrength>();

        BuildDisplay();
        ShopScreens screens = BuildShopScreens(*shop, hudCanvas);
        stats = screens.stats;
    }
    ~ShopWorld() override { Settings::Reload(); }

    void Start() { world.engine.Step(); }
    void Frames(int n) { world.engine.RunFrames(n); }
    bool Press(const std::string& path) { return world.events().Press(path); }
    Text* Label(const std::string& path) {
        GameObject* object = EventSystem::FindWidget(path);
        return object != nullptr ? object->GetComponent<Text>() : nullptr;
    }
    std::string Shown(const std::string& path) {
        Text* text = Label(path);
        return text != nullptr ? text->shownText() : "<missing " + path + ">";
    }
    static bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }

    std::vector<std::string> Sounds() { return world.sounds().groups(); }
    void Forget() {
        world.sounds().Clear();
        logs.Clear();
    }
    const std::vector<AnalyticsRecorder::Entry>& Events() {
        return world.engine.Get<AnalyticsRecorder>()->events;
    }
    const std::vector<std::string>& Opened() { return world.engine.Get<UrlOpenRecorder>()->opened; }

    // 2026-03-01 00:00 UTC.
    static constexpr int64_t kStartMoment = 1772323200000;

    LogCapture logs;
    SaveTestFolder folder;
    PresentationTestEngine world;
    RewardedAds* ads = nullptr;
    WallClock* clock = nullptr;
    Analytics* analytics = nullptr;
    UrlOpener* links = nullptr;
    LevelManager* levels = nullptr;
    PlayerManager* player = nullptr;
    PlayerInventory* inventory = nullptr;
    PlayerUpgrades* upgrades = nullptr;
    PlayerBackpack* backpack = nullptr;
    PlayerO2Tank* o2 = nullptr;
    PlayerFuelTank* fuel = nullptr;
    PlayerFlashlight* flashlight = nullptr;
    PlayerPrecision* precision = nullptr;
    PlayerStrength* strength = nullptr;
    Transform* hudCanvas = nullptr;
    UIManager_HUD* hud = nullptr;
    UIManager_Inventory* bar = nullptr;
    UIManager_PopUp* popUp = nullptr;
    UIManager_Shop* shop = nullptr;
    UIManager_Stats* stats = nullptr;

private:
    // The display's side of the screens: its canvas with the map button and the shop button, the bar,
    // and the pop-ups' info and credit windows.
    void BuildDisplay() {
        RectTransform* root = RectTransform::Create("HUDCanvas", nullptr);
        root->gameObject()->AddComponent<Canvas>()->sortingOrder = 10;
        hudCanvas = root->transform();
        hud = root->gameObject()->AddComponent<UIManager_HUD>();
        bar = root->gameObject()->AddComponent<UIManager_Inventory>();
        shop = root->gameObject()->AddComponent<UIManager_Shop>();
        RectTransform* map = RectTransform::Create("MapButton", hudCanvas);
        map->Place(Vector2(1, 1), Vector2(-122, -44), Vector2(64, 64));
        hud->MapButton = map->gameObject()->AddComponent<TouchButton>();
        RectTransform* barRect = RectTransform::Create("InventoryBkg", hudCanvas);
        barRect->Place(Vector2(0.5f, 0), Vector2(0, 121), Vector2(638, 118));
        bar->inventoryBkg = barRect;
        RectTransform* store = RectTransform::Create("ShopButton", hudCanvas);
        store->Place(Vector2(0.5f, 1), Vector2(-100, -52), Vector2(68, 68));
        store->gameObject()->AddComponent<Image>();
        store->gameObject()->AddComponent<Button>();
        store->gameObject()->SetActive(false);
        shop->shopButton = store->gameObject();

        RectTransform* windows = RectTransform::Create("WindowCanvas", nullptr);
        windows->gameObject()->AddComponent<Canvas>()->sortingOrder = 20;
        popUp = windows->gameObject()->AddComponent<UIManager_PopUp>();
        RectTransform* info = RectTransform::Create("InfoPopUpWindow", windows->transform());
        info->gameObject()->SetActive(false);
        popUp->infoPopUpWindow = info->gameObject();
        popUp->infoText = RectTransform::Create("Text", info->transform())->gameObject()->AddComponent<Text>();
        RectTransform* credits = RectTransform::Create("CreditsPopUpWindow", windows->transform());
        credits->gameObject()->SetActive(false);
        popUp->creditsPopUpWindow = credits->gameObject();
    }
};

}  // namespace lodestar
