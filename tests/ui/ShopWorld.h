#pragma once

#include "LevelScreensWorld.h"

#include "platform/core/Paths.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/services/LocalRewardedAds.h"
#include "platform/services/Settings.h"
#include "platform/services/UrlOpenRecorder.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerFlashlight.h"
#include "player/PlayerPrecision.h"
#include "player/PlayerStrength.h"
#include "player/PlayerUpgrades.h"
#include "scenes/ShopBuilder.h"
#include "ui/UIManager_Shop.h"
#include "ui/UIManager_Stats.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lodestar {

// The level's screens with the shop and the statistics window, as the level scene builds them, with
// settings of the run's own (in the data folder), the local ads provider set to end every video with
// a chosen result (none: no video is ever ready), and recorders for analytics and opened links.
class ShopWorld : public LevelScreensWorld {
protected:
    explicit ShopWorld(std::optional<AdShowResult> adResult = std::nullopt, int width = 1280, int height = 720)
        : LevelScreensWorld(width, height) {
        Paths::SetConfigDir(folder.Path());
        Settings::Reload();
        LocalRewardedAds::Options options;
        options.result = adResult;
        options.readyDelay = 0.0f;
        world.engine.Add<RewardedAds>(std::make_unique<LocalRewardedAds>(options))->Initialize("", true);
        world.engine.Add<Analytics>(std::make_unique<AnalyticsRecorder>());
        world.engine.Add<UrlOpener>(std::make_unique<UrlOpenRecorder>());
        upgrades = player->upgrades.get();
        flashlight = player->flashlight.get();
        precision = player->precision.get();
        strength = player->strength.get();

        shop = screens.shop;
        {
            BuildScope build;
            stats = BuildShopScreens(*shop, hud->transform()).stats;
        }
        // The level builds both screens before anything wakes; here the display woke first, so the shop
        // becomes enabled again once its screen is there.
        shop->SetEnabled(false);
        shop->SetEnabled(true);
    }
    ~ShopWorld() override { Settings::Reload(); }

    using LevelScreensWorld::Shown;
    // The text a label shows, by its name path.
    std::string Shown(const std::string& path) {
        GameObject* object = EventSystem::FindWidget(path);
        Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
        return text != nullptr ? text->shownText() : "<missing " + path + ">";
    }
    void Forget() {
        ForgetSounds();
        logs.Clear();
    }
    const std::vector<AnalyticsRecorder::Entry>& Events() { return world.engine.Get<AnalyticsRecorder>()->events; }
    const std::vector<std::string>& Opened() { return world.engine.Get<UrlOpenRecorder>()->opened; }

    PlayerUpgrades* upgrades = nullptr;
    PlayerFlashlight* flashlight = nullptr;
    PlayerPrecision* precision = nullptr;
    PlayerStrength* strength = nullptr;
    UIManager_Shop* shop = nullptr;
    UIManager_Stats* stats = nullptr;
};

}  // namespace lodestar
