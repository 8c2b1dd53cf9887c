/*
 * Registers a scene that runs the level's screens without a level: save slot, camera, player data,
 * screens and the director that fills them.
 */
#include "game/LevelManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "player/PlayerManager.h"
#include "scenes/CharacterBuilder.h"
#include "scenes/HudBuilder.h"
#include "scenes/HudPreviewDirector.h"
#include "ui/UIManager_HUD.h"

namespace lodestar {

namespace {

void BuildHudPreview(Scene&) {
    GameObject::Create("LevelManager")->AddComponent<LevelManager>()->saveSlot = 1;
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Camera>();
    cameraObject->transform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f));
    PlayerManager* player = BuildPlayerData();
    LevelScreens screens = BuildLevelScreens();
    // The player's ability buttons are linked before the director is added, because its Start
    // activates jump and jetpack.
    player->JumpButton = screens.hud->JumpButton;
    player->JetpackButton = screens.hud->JetpackButton;
    player->MiningLaserButton = screens.hud->MiningLaserButton;
    GameObject::Create("HudPreview")->AddComponent<HudPreviewDirector>();
}

// The comma expression registers the scene during static initialization; the bool is just there to
// hold a value.
const bool registered = (SceneManager::RegisterScene("HudPreview", BuildHudPreview), true);

}  // namespace

}  // namespace lodestar
