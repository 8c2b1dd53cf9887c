/*
 * Puts together the screens, the player hub and a following camera around a given character, in
 * that order: the hub talks to the screens, and the camera's target hangs on the model the hub
 * reports.
 */
#include "scenes/DirectedMiner.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "player/PlayerManager.h"
#include "scenes/CharacterBuilder.h"
#include "ui/CameraFollow2D.h"
#include "ui/UIManager_Inventory.h"
#include "ui/UIManager_PopUp.h"
#include "ui/UIManager_Shop.h"

namespace lodestar {

PlayerManager* BuildDirectedMinerHub(GameObject* character) {
    GameObject* screens = GameObject::Create("Screens");
    screens->AddComponent<UIManager_PopUp>();
    screens->AddComponent<UIManager_Inventory>();
    screens->AddComponent<UIManager_Shop>();
    PlayerManager* player = BuildPlayerHub(character);

    GameObject* target = GameObject::Create("CameraTarget");
    // Parented without keeping its world position, the target stays half a local unit above the
    // model's origin and moves with it.
    target->transform()->SetParent(player->characterModelGO->transform(), false);
    target->transform()->SetLocalPosition(Vector3(0.0f, 0.5f, 0.0f));
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Camera>()->clearFlags = CameraClearFlags::Skybox;
    cameraObject->AddComponent<CameraFollow2D>()->target = target->transform();
    return player;
}

}  // namespace lodestar
