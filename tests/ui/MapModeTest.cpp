#include "game/LevelManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/PresentationTestEngine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TouchButton.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "ui/CameraFollow2D.h"
#include "ui/UIDepthLabelUpdate.h"
#include "ui/UIManager_HUD.h"
#include "ui/UIManager_Inventory.h"
#include "ui/UIManager_Tutorial.h"

#include <gtest/gtest.h>

#include <functional>

namespace lodestar {
namespace {

// Lets a test look at the other screens at the moment an object is switched on or off.
class ActivationProbe : public Component {
public:
    std::function<void()> onEnable, onDisable;
    void OnEnable() override {
        if (onEnable) onEnable();
    }
    void OnDisable() override {
        if (onDisable) onDisable();
    }
};

// The level's screens that map mode hides and restores, as the level scene wires them.
class MapModeScreens : public ::testing::Test {
protected:
    MapModeScreens() {
        Transform* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>()->transform();
        hud = GameObject::Create("HUD")->AddComponent<UIManager_HUD>();
        hud->MapButton = RectTransform::Create("MapButton", canvas)->gameObject()->AddComponent<TouchButton>();
        hud->MapButtonText = GameObject::Create("MapButtonText");

        bar = GameObject::Create("Inventory")->AddComponent<UIManager_Inventory>();
        bar->inventoryBkg = RectTransform::Create("InventoryBkg", canvas);

        GameObject* player = GameObject::Create("Player");
        inventory = player->AddComponent<PlayerInventory>();
        player->AddComponent<PlayerManager>()->inventory = inventory;

        labels = GameObject::Create("DepthLabels")->AddComponent<UIDepthLabelUpdate>();
        GameObject* depth = GameObject::Create("DepthText");
        depthProbe = depth->AddComponent<ActivationProbe>();
        labels->depthTextGO = depth;
        labels->artifactsRemainingGO = GameObject::Create("ArtifactsRemainingText");

        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->AddComponent<Camera>();
        camera = cameraObject->AddComponent<CameraFollow2D>();
    }

    // The probes' checks look at the test's own screens, which go with the engine.
    void TearDown() override {
        for (ActivationProbe* probe : {depthProbe, tipsProbe})
            if (probe != nullptr) probe->onEnable = probe->onDisable = nullptr;
    }

    void InTutorial(bool withManager) {
        level = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        level->tutorialLevel = true;
        if (!withManager) return;
        tutorial = GameObject::Create("Tutorial")->AddComponent<UIManager_Tutorial>();
        GameObject* tips = GameObject::Create("TutGUICanvas");
        tipsProbe = tips->AddComponent<ActivationProbe>();
        tutorial->tutGUICanvas = tips;
        tutorial->tutWorldSpaceCanvas = GameObject::Create("TutWorldSpaceCanvas");
    }

    void SwitchPlacementModesOn() {
        inventory->sawActive = true;
        inventory->bridgeActive = true;
        inventory->elevatorActive = true;
    }
    bool AnyPlacementMode() const { return inventory->sawActive || inventory->bridgeActive || inventory->elevatorActive; }
    int PopUps() { return world.sounds().Count("PopUp"); }
    bool DepthShown() const { return labels->depthTextGO->activeSelf() && labels->artifactsRemainingGO->activeSelf(); }
    bool TipsShown() const {
        return tutorial->tutGUICanvas->activeSelf() && tutorial->tutWorldSpaceCanvas->activeSelf();
    }
    bool MapButtonUsable() const {
        return hud->MapButton->activated() && hud->MapButton->visible() && hud->MapButtonText->activeSelf();
    }

    LogCapture logs;  // the screens of this test have no mine to show
    PresentationTestEngine world;
    UIManager_HUD* hud;
    UIManager_Inventory* bar;
    PlayerInventory* inventory;
    UIDepthLabelUpdate* labels;
    ActivationProbe* depthProbe;
    CameraFollow2D* camera;
    LevelManager* level = nullptr;
    UIManager_Tutorial* tutorial = nullptr;
    ActivationProbe* tipsProbe = nullptr;
};

TEST_F(MapModeScreens, EnteringHidesTheScreensInTurnAndLeavingRestoresThem) {
    InTutorial(true);
    world.engine.Step();
    SwitchPlacementModesOn();
    ASSERT_FALSE(DepthShown());

    // Entering: the sound, the bar, the HUD and the placement modes come before the labels, and the
    // tips go last.
    int checks = 0;
    depthProbe->onEnable = [&] {
        ++checks;
        EXPECT_EQ(PopUps(), 1);
        EXPECT_FALSE(bar->inventoryShown);
        EXPECT_TRUE(hud->UIHidden);
        EXPECT_FALSE(AnyPlacementMode());
        EXPECT_TRUE(TipsShown());
    };
    tipsProbe->onDisable = [&] {
        ++checks;
        EXPECT_TRUE(DepthShown());
    };
    camera->MapButtonDown();
    EXPECT_EQ(checks, 2);
    EXPECT_TRUE(camera->mapMode);
    EXPECT_FLOAT_EQ(bar->inventoryBkg->anchoredPosition.y, 6.0f);
    // The map's own button stays.
    EXPECT_TRUE(MapButtonUsable());
    world.engine.RunFrames(3);

    // Leaving: the sound, the HUD and the bar come back before the labels go, and the tips last.
    depthProbe->onDisable = [&] {
        ++checks;
        EXPECT_EQ(PopUps(), 2);
        EXPECT_FALSE(hud->UIHidden);
        EXPECT_TRUE(bar->inventoryShown);
        EXPECT_FALSE(TipsShown());
    };
    tipsProbe->onEnable = [&] {
        ++checks;
        EXPECT_FALSE(DepthShown());
    };
    camera->MapButtonDown();
    EXPECT_EQ(checks, 4);
    EXPECT_FALSE(camera->mapMode);
    EXPECT_FLOAT_EQ(bar->inventoryBkg->anchoredPosition.y, 0.0f);
    EXPECT_TRUE(MapButtonUsable());
    EXPECT_TRUE(TipsShown());
    // Leaving switches no placement mode back on.
    EXPECT_FALSE(AnyPlacementMode());
}

TEST_F(MapModeScreens, ABarPutAwayStaysAwayAfterTheMap) {
    world.engine.Step();
    bar->inventoryShown = false;
    bar->inventoryBkg->anchoredPosition = Vector2(0.0f, 6.0f);
    camera->MapButtonDown();
    camera->MapButtonDown();
    EXPECT_FALSE(bar->inventoryShown);
    EXPECT_FLOAT_EQ(bar->inventoryBkg->anchoredPosition.y, 6.0f);
}

TEST_F(MapModeScreens, ToolTipsAreTouchedOnlyInTheTutorialAndMayBeMissingThere) {
    // Outside the tutorial a tutorial manager's tips stay as they are.
    // The manager starts in the tutorial (elsewhere it removes itself), then the level stops being one.
    InTutorial(true);
    world.engine.Step();
    level->tutorialLevel = false;
    camera->MapButtonDown();
    EXPECT_TRUE(TipsShown());
    camera->MapButtonDown();
    Object::Destroy(tutorial->gameObject());
    world.engine.Step();

    // In the tutorial without its manager the map still opens and closes.
    level->tutorialLevel = true;
    logs.Clear();
    camera->MapButtonDown();
    EXPECT_TRUE(camera->mapMode);
    EXPECT_TRUE(hud->UIHidden);
    camera->MapButtonDown();
    EXPECT_FALSE(camera->mapMode);
    EXPECT_FALSE(hud->UIHidden);
    EXPECT_TRUE(logs.Contains("An instance of UIManager_Tutorial is needed in the scene, but there is none."));
}

}  // namespace
}  // namespace lodestar
