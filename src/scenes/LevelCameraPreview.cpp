#include "scenes/LevelCameraPreview.h"

#include "mine/MineManager.h"
#include "mine/TileFlags.h"
#include "mine/TileItem_ENUM.h"
#include "mine/TileSystemManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchButton.h"
#include "player/PlayerManager.h"
#include "scenes/LoadingScene.h"
#include "ui/CameraFollow2D.h"
#include "ui/UIDepthLabelUpdate.h"
#include "ui/UIManager_HUD.h"
#include "ui/UIManager_Inventory.h"

#include <string>

namespace lodestar {

namespace {

RectTransform* Widget(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->Place(anchor, position, size);
    return rt;
}

// One of the map's read-outs, top left: an icon and a number.
Text* MapReadout(const std::string& name, Transform* canvas, float y, const std::string& icon) {
    // Placed by its top-left corner and 44 high, a read-out at y -16 ends at -60, which leaves 8
    // units before the next at -68.
    RectTransform* panel = Widget(name, canvas, Vector2(0, 1), Vector2(16, y), Vector2(150, 44));
    panel->pivot = Vector2(0, 1);
    Image* back = panel->gameObject()->AddComponent<Image>();
    back->sprite = ArtLibrary::Find("hud/panel");
    back->type = ImageType::Sliced;
    Widget("Icon", panel->transform(), Vector2(0, 0.5f), Vector2(26, 0), Vector2(32, 32))
        ->gameObject()->AddComponent<Image>()->sprite = ArtLibrary::Find(icon);
    // The number starts 50 units in, clear of the icon, and its 92 units end at 142 of the panel's
    // 150.
    RectTransform* valueRect = Widget("Value", panel->transform(), Vector2(0, 0.5f), Vector2(50, 0), Vector2(92, 36));
    valueRect->pivot = Vector2(0, 0.5f);
    Text* value = valueRect->gameObject()->AddComponent<Text>();
    value->fontSize = 24.0f;
    value->bold = true;
    value->outline = 2.0f;
    value->alignment = TextAnchor::MiddleLeft;
    return value;
}

}  // namespace

// Scans row by row from row 0 and takes the first respawn tile, so with several pads the lowest
// row wins, then the lowest column. The fallback halves the column count as an integer: 25 columns
// give column 12.
Vector3 LevelCameraPreview::StartPoint(const TileSystem& mine) {
    for (int row = 0; row < mine.RowCount(); ++row)
        for (int column = 0; column < mine.ColumnCount(); ++column) {
            const TileData* tile = mine.GetTile(row, column);
            // The null and empty checks must come before the flags are read, since a cell may have
            // no tile data.
            if (tile != nullptr && !tile->empty &&
                TileFlags::GetTileItemType(tile->userFlags) == static_cast<int>(TileItem_ENUM::Respawn))
                return mine.WorldPositionFromTileIndex(row, column);
        }
    return mine.WorldPositionFromTileIndex(0, mine.ColumnCount() / 2);
}

void LevelCameraPreview::Update() {
    // The map may finish loading many frames after the scene is built, so this is checked again
    // each frame until then.
    if (built_ || !mine || !mine->MapLoaded) return;
    // Raised before the build, so the view is attempted once and later frames leave at the check
    // above.
    built_ = true;
    BuildLevelView();
}

void LevelCameraPreview::BuildLevelView() {
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    // The start point is read from the tile system, so without one nothing of the view is created.
    if (tiles == nullptr || !tiles->MineTileSystem) return;
    // Stored on the manager before the character is created, because the character's position is
    // taken from it.
    mine->startPoint = StartPoint(*tiles->MineTileSystem);

    // The stand-in miner where the player hub puts the character, with the camera's target two levels
    // below it as on the real character.
    GameObject* character = GameObject::Create("Character");
    character->transform()->SetPosition(Vector3(mine->startPoint.x, mine->startPoint.y - 0.25f, 0.0f));
    GameObject* model = GameObject::Create("Model");
    model->transform()->SetParent(character->transform(), false);
    // The soles 0.25 below the origin, as on the real miner.
    model->transform()->SetLocalPosition(Vector3(0.0f, -0.25f, -0.3f));
    model->AddComponent<SpriteRenderer>()->sprite = ArtLibrary::Find("miner/default/idle0");
    GameObject* target = GameObject::Create("CameraTarget");
    target->transform()->SetParent(model->transform(), false);
    // The offsets cancel out: -0.25 for the character, -0.25 for the model and +0.5 here put the
    // target at the start point's height, and +0.3 undoes the model's -0.3 in depth. Change one
    // and the camera's aim shifts.
    target->transform()->SetLocalPosition(Vector3(0.0f, 0.5f, 0.3f));
    auto* player = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    // The hub is given just the character object, with no input or health wired to it.
    player->characterGO = character;

    GameObject* cameraObject = GameObject::Create("Main Camera");
    // The tag marks this as the main camera for code that looks it up that way.
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::Skybox;
    auto* follow = cameraObject->AddComponent<CameraFollow2D>();
    follow->target = target->transform();

    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    Transform* canvas = canvasObject->transform();
    auto* hud = canvasObject->AddComponent<UIManager_HUD>();
    canvasObject->AddComponent<UIManager_Inventory>();
    RectTransform* mapRect = Widget("MapButton", canvas, Vector2(1, 1), Vector2(-48, -48), Vector2(64, 64));
    auto* mapButton = mapRect->gameObject()->AddComponent<TouchButton>();
    mapButton->sprite = ArtLibrary::Find("hud/button");
    mapButton->pressedSprite = ArtLibrary::Find("hud/button_pressed");
    mapButton->icon = ArtLibrary::Find("hud/map");
    // The map opens through the camera's own handler, on the press rather than the release; the
    // HUD is handed the button separately below.
    mapButton->onDown.Subscribe(*follow, [follow]() { follow->MapButtonDown(); });
    hud->MapButton = mapButton;
    RectTransform* mapTextRect = Widget("MapButtonText", canvas, Vector2(1, 1), Vector2(-48, -96), Vector2(100, 24));
    Text* mapText = mapTextRect->gameObject()->AddComponent<Text>();
    mapText->key = "Game/MAP";
    mapText->fontSize = 18.0f;
    mapText->bold = true;
    mapText->outline = 2.0f;
    hud->MapButtonText = mapTextRect->gameObject();

    auto* labels = canvasObject->AddComponent<UIDepthLabelUpdate>();
    labels->depthText = MapReadout("DepthLabel", canvas, -16, "hud/elevator_down");
    // MapReadout returns the number's text, so its parent is the panel; using that object lets the
    // icon, number and background be switched together.
    labels->depthTextGO = labels->depthText->transform()->parent()->gameObject();
    labels->artifactsRemainingText = MapReadout("ArtifactsRemainingLabel", canvas, -68, "pickup/artifact");
    labels->artifactsRemainingGO = labels->artifactsRemainingText->transform()->parent()->gameObject();
}

namespace {

void BuildLevelCameraPreview(Scene&) {
    LoadingSceneMine built = LoadingScene::BuildMine();
    // Only the manager is passed on here; the camera and canvas wait for Update to see the map
    // loaded.
    GameObject::Create("LevelCameraPreview")->AddComponent<LevelCameraPreview>()->mine = built.mineManager;
}

// Initialising this constant registers the scene as a side effect; the comma expression discards
// the call's result and stores true.
const bool registered = (SceneManager::RegisterScene("LevelCameraPreview", BuildLevelCameraPreview), true);

}  // namespace

}  // namespace lodestar
