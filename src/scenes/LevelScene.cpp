#include "scenes/LevelScene.h"

#include "movement/PlayerModelAnimator.h"
#include "movement/RaycastCharacterController.h"
#include "movement/SetUpPhysics.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/PlayerManager.h"
#include "scenes/CharacterBuilder.h"
#include "scenes/CharacterHealthBuilder.h"
#include "scenes/FogOfWarBuilder.h"
#include "scenes/HudBuilder.h"
#include "scenes/HudWidgets.h"
#include "scenes/LevelSceneSky.h"
#include "scenes/MineToolsBuilder.h"
#include "scenes/PauseMenuBuilder.h"
#include "scenes/ShopBuilder.h"
#include "scenes/TutorialBuilder.h"
#include "ui/CameraFollow2D.h"
#include "ui/UIDepthLabelUpdate.h"
#include "ui/UIManager_HUD.h"
#include "ui/UIRagdollDistLabelUpdate.h"

#include <cmath>
#include <string>

namespace lodestar {

using namespace HudWidgets;

namespace {

// The reference screen the map's drag is tuned for: the window's height in pixels.
constexpr float kScreenHeight = 720.0f;
// A wheel notch (a tenth of a wheel unit) asks for 10 units of zoom and gets them in the frame, so four
// notches cover the map's range from z -10 to -50.
constexpr float kWheelUnitsPerNotch = 10.0f;
constexpr float kWheelUnitsPerAxisUnit = kWheelUnitsPerNotch * 10.0f;
// The ragdoll's distance shows from a fling of this many units on; a body that merely falls over
// stays unlabelled.
constexpr float kRagdollLabelThreshold = 2.0f;

// The character and the hub around it. The hub's wake-up puts the character on the mine's start
// point, which the respawn pad set when the loading scene built the mine.
PlayerManager* BuildPlayer(const LevelScreens& screens) {
    GameObject* character = BuildCharacter(Vector3::zero());
    AddPlayerInput(character);
    AddCharacterHealth(character);
    PlayerManager* player = BuildPlayerHubWithoutDisplay(character);
    player->JumpButton = screens.hud->JumpButton;
    player->JetpackButton = screens.hud->JetpackButton;
    player->MiningLaserButton = screens.hud->MiningLaserButton;

    auto* physics = GameObject::Create("SetUpPhysics")->AddComponent<SetUpPhysics>();
    physics->character = character->GetComponent<RaycastCharacterController>();
    return player;
}

// The camera follows a target two levels below the character's controller object (character, model,
// target), at the middle of the miner's body.
void BuildCamera(PlayerManager& player) {
    GameObject* target = GameObject::Create("CameraTarget");
    target->transform()->SetParent(player.characterModelGO->transform(), false);
    target->transform()->SetLocalPosition(Vector3(0.0f, 0.5f, 0.0f));

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    // Back from the mine until its start puts it over the start point.
    cameraObject->transform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f));
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::Skybox;
    auto* follow = cameraObject->AddComponent<CameraFollow2D>();
    follow->target = target->transform();
    // A drag keeps the map under the pointer: at distance d the screen's height shows
    // 2 d tan(fov / 2) units.
    follow->zScale = -2.0f * std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad) / kScreenHeight;
    follow->sensitivityDistance = -kWheelUnitsPerAxisUnit;
    // The asked zoom is taken whole in a frame of 1/60 s; the camera's own smoothing makes it glide.
    follow->zoomDamping = 60.0f;
    FogOfWarBuilder::AddDisplay(*camera);
    LevelSceneSky::AddTo(cameraObject);
}

// One of the map's read-outs: an icon and a number in a panel.
Text* MapReadout(const std::string& name, Transform* canvas, float x, const std::string& icon) {
    Image* panel = Panel(name, canvas, Vector2(0.5f, 1), Vector2(x, -12), Vector2(150, 44));
    panel->rectTransform()->pivot = Vector2(0.5f, 1);
    panel->raycastTarget = false;
    Picture("Icon", panel->transform(), Vector2(0, 0.5f), Vector2(26, 0), Vector2(30, 30), icon);
    Text* value = Label("Value", panel->transform(), Vector2(0, 0.5f), Vector2(50, 0), Vector2(92, 34), 24.0f, "",
                        TextAnchor::MiddleLeft);
    value->rectTransform()->pivot = Vector2(0, 0.5f);
    return value;
}

// The map's depth and artefact read-outs at the top centre, where the context buttons are while the map
// is away; and the ragdoll's flight under them.
void BuildLabels(PlayerManager& player, Transform* canvas) {
    auto* labels = canvas->gameObject()->AddComponent<UIDepthLabelUpdate>();
    labels->depthText = MapReadout("DepthLabel", canvas, -85, "hud/elevator_down");
    labels->depthTextGO = labels->depthText->transform()->parent()->gameObject();
    labels->artifactsRemainingText = MapReadout("ArtifactsRemainingLabel", canvas, 85, "pickup/artifact");
    labels->artifactsRemainingGO = labels->artifactsRemainingText->transform()->parent()->gameObject();

    // The value hangs under the title, so the two show and hide together.
    Text* title = Label("RagdollDistTitle", canvas, Vector2(0.5f, 1), Vector2(0, -150), Vector2(400, 34), 26.0f,
                        "Game/FLING");
    Text* value = Label("Value", title->transform(), Vector2(0.5f, 0), Vector2(0, -20), Vector2(400, 34), 26.0f);
    for (Text* text : {title, value}) text->raycastTarget = false;
    // Shown from the first fling on.
    title->gameObject()->SetActive(false);
    auto* ragdoll = canvas->gameObject()->AddComponent<UIRagdollDistLabelUpdate>();
    ragdoll->titleTextGO = title->gameObject();
    ragdoll->valueText = value;
    ragdoll->playerAnimator = player.characterModelGO->GetComponent<PlayerModelAnimator>();
    ragdoll->activationThreshold = kRagdollLabelThreshold;
}

void BuildLevelScene(Scene&) {
    LevelScreens screens = BuildLevelScreens();
    PlayerManager* player = BuildPlayer(screens);
    BuildCamera(*player);
    BuildLabels(*player, screens.hud->transform());
    BuildShopScreens(*screens.shop, screens.hud->transform());
    PauseMenuBuilder::AddTo(*screens.hud);
    TutorialBuilder::AddTo();
    MineToolsBuilder::AddTo(*player, *screens.hud);
}

const bool registered = (SceneManager::RegisterScene(LevelScene::kName, BuildLevelScene), true);

}  // namespace

}  // namespace lodestar
