#include "scenes/MineToolsPreview.h"

#include "mine/FOWRevealer.h"
#include "mine/MineManager.h"
#include "mine/TeleportSurface.h"
#include "mine/TileSystemManager.h"
#include "movement/RaycastCharacterController.h"
#include "movement/RaycastCharacterInput.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/services/FloatingText.h"
#include "platform/tilemap/TileSystem.h"
#include "platform/ui/Canvas.h"
#include "player/EnergyDrinkEffect.h"
#include "player/InventoryItem_Enum.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "scenes/CharacterBuilder.h"
#include "scenes/FogOfWarBuilder.h"
#include "scenes/LevelCameraPreview.h"
#include "scenes/LoadingScene.h"
#include "scenes/MineSceneTemplates.h"
#include "scenes/PlayerSceneTemplates.h"
#include "ui/CameraFollow2D.h"

namespace lodestar {

namespace {

// Nobody plays: the timeline sets the buttons.
class PreviewInput : public RaycastCharacterInput {};

}  // namespace

void MineToolsPreview::Update() {
    if (built_ || !mine || !mine->MapLoaded) return;
    built_ = true;
    BuildView();
    StartCoroutine(Show());
}

void MineToolsPreview::BuildView() {
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    if (tiles == nullptr || !tiles->MineTileSystem) return;
    const TileSystem& layer = *tiles->MineTileSystem;
    const Vector3 startPoint = LevelCameraPreview::StartPoint(layer);
    start_ = layer.ClosestTileIndexFromWorld(startPoint);

    GameObject* character = BuildCharacter(startPoint + Vector3(0.0f, -0.25f, 0.0f));
    character_ = character;
    auto* controller = character->GetComponent<RaycastCharacterController>();
    controller->jetpack.jetpackEnabled = true;
    auto* input = character->AddComponent<PreviewInput>();
    controller->touchControls = input;
    input_ = input;
    // What the mine's contacts (the teleporters) touch.
    auto* body = character->AddComponent<BoxCollider>();
    body->SetIsTrigger(true);
    body->SetSize(Vector3(1.4f, 1.9f, 2.0f));
    body->SetCenter(Vector3(0.0f, 0.45f, 0.0f));
    GameObject* model = character->transform()->Find("Model")->gameObject();
    GameObject* target = GameObject::Create("CameraTarget");
    target->transform()->SetParent(model->transform(), false);
    target->transform()->SetLocalPosition(Vector3(0.0f, 0.5f, 0.0f));

    player_ = BuildPlayerHub(character);

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    // Where the follow settles, so it does not sweep in from the world's origin.
    cameraObject->transform()->SetPosition(startPoint + Vector3(0.0f, 0.0f, -10.0f));
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::Skybox;
    cameraObject->AddComponent<CameraFollow2D>()->target = target->transform();
    FogOfWarBuilder::AddDisplay(*camera);

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    drink_ = PlayerSceneTemplates::AddEnergyDrinkEffect(canvas->transform());

    // Four cells from the start on the side with more room, as the inventory puts it.
    const int padColumn = start_.column >= layer.ColumnCount() / 2 ? start_.column + 4 : start_.column - 4;
    pad_ = MineSceneTemplates::BuildTeleportSurface(layer.WorldPositionFromTileIndex(start_.row + 1, padColumn), nullptr);
    pad_->gameObject()->SetActive(true);
}

Routine MineToolsPreview::Face(float x) {
    // The controller steps from the frame after it was made; two frames of the stick turn him.
    co_await NextFrame();
    input_->SetX(x);
    co_await NextFrame();
    co_await NextFrame();
    input_->SetX(0.0f);
}

Routine MineToolsPreview::Aim(float y) {
    input_->SetY(y);
    input_->SetMineLaserButtonHeld(true);
    co_await NextFrame();
    co_await NextFrame();
}

Routine MineToolsPreview::Show() {
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    if (tiles == nullptr || !player_ || !input_) co_return;
    const TileSystem& layer = *tiles->MineTileSystem;

    // A room seven cells wide and two high, five rows under the ground beside the facilities. He
    // stands at its left end, facing right (the laser needs a facing).
    const int ground = start_.column + 9;
    int row = start_.row;
    while (row + 1 < layer.RowCount() && layer.GetTile(row + 1, ground) == nullptr) ++row;
    row += 6;
    for (int r = row - 1; r <= row; ++r)
        for (int c = ground; c < ground + 7; ++c) mine->DestroyTileAtIndex(TileIndex(r, c), true, true);
    character_->transform()->SetPosition(layer.WorldPositionFromTileIndex(row, ground));
    co_await Face(1.0f);
    // Bought: the hub's start has read the (empty) slot by now.
    for (const InventoryItem_Enum item :
         {InventoryItem_Enum::MiningLaser, InventoryItem_Enum::MiningLaserCharge, InventoryItem_Enum::JetPack})
        player_->inventory->AddItem(item);
    // A charge at the room's far end, six cells away: it blows at 5.5 s.
    co_await WaitForSeconds(0.5f);
    Instantiate(mine->dynamitePrefab, layer.WorldPositionFromTileIndex(row, ground + 6), Quaternion::identity());

    // Three shots straight down: he sinks into his own hole.
    co_await WaitForSeconds(5.5f);
    for (int shot = 0; shot < 3; ++shot) {
        co_await Aim(-1.0f);
        player_->FireBullet();
        input_->SetMineLaserButtonHeld(false);
        input_->SetY(0.0f);
        co_await WaitForSeconds(0.6f);
    }
    // A full charge fired to the left from the bottom of the hole.
    co_await WaitForSeconds(0.4f);
    co_await Face(-1.0f);
    co_await Aim(0.0f);
    player_->ChargeBulletStart();
    co_await WaitForSeconds(2.0f);
    player_->ChargeBulletFullyCharged();
    co_await WaitForSeconds(0.5f);
    player_->FireChargedBullet(1.0f);
    player_->ChargeBulletStop();
    input_->SetMineLaserButtonHeld(false);
    const TileIndex bottom = player_->GetPlayerTileIndex();

    // A bot down the new tunnel.
    co_await WaitForSeconds(1.0f);
    mine->PlaceProspectorBotAtIndex(TileIndex(bottom.row, bottom.column - 10));

    // Up the hole on the jetpack.
    co_await WaitForSeconds(1.0f);
    input_->SetJetpackButtonHeld(true);
    co_await WaitForSeconds(1.0f);
    input_->SetJetpackButtonHeld(false);

    // An energy drink's pulse for three beats.
    co_await WaitForSeconds(1.5f);
    if (drink_) drink_->StartPulse();
    co_await WaitForSeconds(3.5f);
    if (drink_) drink_->StopPulse();

    // A node in the tunnel, the miner on the pad, down and back up.
    co_await WaitForSeconds(1.0f);
    pad_->AddNode(layer.WorldPositionFromTileIndex(bottom.row, bottom.column - 5));
    character_->transform()->SetPosition(pad_->transform()->position());
    co_await WaitForSeconds(1.0f);
    pad_->TeleportToNode();
    co_await WaitForSeconds(1.5f);
    pad_->TeleportToSurface();
}

namespace {

void BuildMineToolsPreview(Scene&) {
    // The same mine on every run, so that pictures of the show can be compared.
    Random::InitState(7);
    LoadingSceneMine built = LoadingScene::BuildMine();
    GameObject::Create("MineToolsPreview")->AddComponent<MineToolsPreview>()->mine = built.mineManager;
}

const bool registered = (SceneManager::RegisterScene("MineToolsPreview", BuildMineToolsPreview), true);

}  // namespace

}  // namespace lodestar
