#include "movement/CharacterTouchControls.h"
#include "movement/PlayerModelAnimator.h"
#include "movement/RagdollControl.h"
#include "movement/RaycastCharacterController.h"
#include "movement/SetUpPhysics.h"
#include "movement/SwipeForce.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/input/SwipeRecognizer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/services/ParticlePool.h"
#include "platform/tilemap/PrefabRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/PlayerManager.h"
#include "player/SimpleHealth.h"
#include "scenes/CaveScene.h"
#include "scenes/CharacterBuilder.h"
#include "scenes/CharacterFixture.h"
#include "scenes/ControllerKitDirector.h"
#include "scenes/ControllerKitPieces.h"
#include "ui/UIRagdollDistLabelUpdate.h"

#include <string>
#include <string_view>
#include <vector>

// "ControllerKit": an ice cave with every sample of the controller kit, left to right: the respawn
// pad; crates to push and pull (one alone, two stacked, one on a ledge to push off); a barrel to bump;
// two crates to fling by swiping (blue: a swipe that starts on it, orange: any swipe); emeralds to
// jump for; a beetle between two bumps; two bats, one bobbing; a turret firing along the floor; and,
// behind a low wall, the rock biter on a staircase of stone blocks, which it climbs after the miner and
// walks down again. Dying, the miner falls as a ragdoll that swipes can fling.

namespace lodestar {

namespace {

// Cell (r, c) has its centre at (c + 0.5, -r - 0.5). '#' rock, 'r' respawn pad, 'P' start, 'C' crate,
// 'O' barrel, 'b' and 'a' swipe crates, 'g' emerald, 'w' beetle, 'v' bat, 'V' bobbing bat,
// 'T' turret, 'X' rock biter, '=' stone block of the biter's staircase (a row's run is one block).
// The biter plans its jumps only from the blocks, so every top it can reach in there is a block: the
// rock under the upper blocks is what they stand on. Each block reaches in under the one above, so it
// can walk back down.
constexpr std::string_view kCave =
    "####################################################################################################\n"
    "#..................................................................................................#\n"
    "#..................................................................................................#\n"
    "#..................................................................................................#\n"
    "#..................................................................................................#\n"
    "#..................................................................................................#\n"
    "#..................................................................................................#\n"
    "#..................................................................................................#\n"
    "#..................................................................................................#\n"
    "#..................................................................................................#\n"
    "#............................................g......................V........................======#\n"
    "#..................C...........................................v..........................=====#####\n"
    "#..............C..####.....................g...g..................................#..X.=====########\n"
    "#..r.P....C....C..####.....O.....b...a...g........#....w...#...................T..#======###########\n"
    "####################################################################################################\n"
    "####################################################################################################\n";

constexpr int kHealth = 3;
// The beetle wakes when the camera is this close in x.
constexpr float kBeetleSense = 9.0f;
// Each bat flies this far either side of where it starts, at this speed.
constexpr float kBatRange = 3.0f;
constexpr float kBatSpeed = 1.6f;
constexpr float kViewHeight = 12.0f;

Vector3 Feet(int row, int column) { return CaveScene::Centre(row, column) - Vector3(0.0f, 0.5f, 0.0f); }

// The biter's staircase: each row's run of '=' is one block, one box collider in its geometry.
std::vector<Ref<BoxCollider>> BuildBlocks(const std::vector<std::string>& rows) {
    std::vector<Ref<BoxCollider>> blocks;
    const Sprite& look = ArtLibrary::Find("ice/stone_nofall#0");
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size());) {
            if (rows[r][c] != '=') {
                ++c;
                continue;
            }
            int end = c;
            while (end + 1 < static_cast<int>(rows[r].size()) && rows[r][end + 1] == '=') ++end;
            const float width = static_cast<float>(end - c + 1);
            const Vector3 centre(static_cast<float>(c) + width * 0.5f, -static_cast<float>(r) - 0.5f, 0.0f);
            GameObject* block = CharacterFixture::BuildBox("StoneBlock", "Background", centre, Vector3(width, 1.0f, 1.0f));
            for (int i = c; i <= end; ++i) {
                GameObject* tile = GameObject::Create("Look");
                tile->transform()->SetParent(block->transform(), false);
                tile->transform()->SetLocalPosition(Vector3(static_cast<float>(i - c) + 0.5f - width * 0.5f, 0.0f, 0.0f));
                auto* sprite = tile->AddComponent<SpriteRenderer>();
                sprite->sprite = look;
                sprite->sortingOrder = 2;
            }
            blocks.push_back(block->GetComponent<BoxCollider>());
            c = end + 1;
        }
    return blocks;
}

void BuildPieces(const std::vector<std::string>& rows, RaycastCharacterController* miner) {
    const std::vector<Ref<BoxCollider>> blocks = BuildBlocks(rows);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
            const Vector3 at = CaveScene::Centre(r, c);
            switch (rows[r][c]) {
                case 'r':
                    if (const Prefab* pad = PrefabRegistry::Find("RespawnPad")) {
                        GameObject* padObject = Object::Instantiate(*pad, at, Quaternion::identity());
                        GameObject* look = GameObject::Create("Look");
                        look->transform()->SetParent(padObject->transform(), false);
                        look->AddComponent<SpriteRenderer>()->sprite = ArtLibrary::Find("item/respawn");
                    }
                    break;
                case 'C': ControllerKitPieces::BuildCrate(Feet(r, c)); break;
                case 'O': ControllerKitPieces::BuildBarrel(Feet(r, c) + Vector3(0.0f, 0.48f, 0.0f)); break;
                case 'b': ControllerKitPieces::BuildSwipeCrate(Feet(r, c) + Vector3(0.0f, 0.45f, 0.0f), false); break;
                case 'a': ControllerKitPieces::BuildSwipeCrate(Feet(r, c) + Vector3(0.0f, 0.45f, 0.0f), true); break;
                case 'g': ControllerKitPieces::BuildGem(at); break;
                case 'w': ControllerKitPieces::BuildWalker(Feet(r, c), kBeetleSense); break;
                case 'v':
                case 'V':
                    ControllerKitPieces::BuildPatroller(at, at.x - kBatRange, at.x + kBatRange,
                                                        rows[r][c] == 'v' ? kBatSpeed : -kBatSpeed, rows[r][c] == 'V');
                    break;
                case 'T': ControllerKitPieces::BuildTurret(at + Vector3(0.0f, 0.05f, 0.0f)); break;
                case 'X': ControllerKitPieces::BuildChaser(Feet(r, c), miner, blocks); break;
                default: break;
            }
        }
}

RectTransform* Widget(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->Place(anchor, position, size);
    return rt;
}

Text* Label(const std::string& name, Transform* canvas, Vector2 anchor, Vector2 position, Vector2 size, float fontSize,
            TextAnchor alignment) {
    RectTransform* rt = Widget(name, canvas, anchor, position, size);
    rt->pivot = anchor;
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->fontSize = fontSize;
    text->alignment = alignment;
    text->outline = 2.0f;
    return text;
}

void BuildReadouts(ControllerKitDirector& director, PlayerModelAnimator* model) {
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    Transform* canvas = canvasObject->transform();
    for (int i = 0; i < kHealth; ++i) {
        RectTransform* heart =
            Widget("Heart" + std::to_string(i + 1), canvas, Vector2(0, 1), Vector2(30.0f + 40.0f * i, -86.0f), Vector2(36, 32));
        heart->gameObject()->AddComponent<Image>()->sprite = ArtLibrary::Find("kit/heart");
        director.hearts.push_back(heart->gameObject());
    }
    director.airText = Label("Air", canvas, Vector2(0, 1), Vector2(150.0f, -70.0f), Vector2(200, 32), 22.0f,
                             TextAnchor::UpperLeft);
    director.deathText = Label("Death", canvas, Vector2(0.5f, 1), Vector2(0.0f, -120.0f), Vector2(900, 40), 28.0f,
                               TextAnchor::UpperCenter);
    director.deathText->bold = true;

    Text* help = Label("Keys", canvas, Vector2(0, 1), Vector2(14.0f, -10.0f), Vector2(1250, 56), 16.0f,
                       TextAnchor::UpperLeft);
    help->text =
        "CONTROLLER KIT   arrows/WASD move   Space jump   J jetpack (twice: latch)   walk into a crate to push it, "
        "away to pull\nStomp the beetle, bats and biter from above.  Dead: swipe with the mouse to fling the miner.  "
        "Blue crate: swipe from it.  Orange crate: any swipe.";

    // How far the dead miner flies, as in a level.
    Text* title = Label("FlingTitle", canvas, Vector2(1, 1), Vector2(-16.0f, -70.0f), Vector2(300, 30), 20.0f,
                        TextAnchor::UpperRight);
    title->text = "FLUNG";
    title->gameObject()->SetActive(false);
    // Under the title, so the two show and hide together.
    Text* value = Label("FlingValue", title->transform(), Vector2(1, 0), Vector2(0.0f, -4.0f), Vector2(300, 34), 26.0f,
                        TextAnchor::UpperRight);
    value->GetComponent<RectTransform>()->pivot = Vector2(1, 1);
    value->bold = true;
    auto* flight = canvasObject->AddComponent<UIRagdollDistLabelUpdate>();
    flight->titleTextGO = title->gameObject();
    flight->valueText = value;
    flight->playerAnimator = model;
    flight->activationThreshold = 0.5f;
}

void BuildControllerKit(Scene&) {
    const std::vector<std::string> rows = CaveScene::Rows(kCave);
    Camera* camera = CaveScene::BuildCamera(kViewHeight);
    GameObject::Create("ParticlePool")->AddComponent<ParticlePool>();
    CaveScene::BuildRock(rows, "ice");

    GameObject* character = BuildCharacter(CaveScene::Find(rows, 'P'));
    auto* controller = character->GetComponent<RaycastCharacterController>();
    AddPlayerInput(character);
    controller->jetpack.jetpackEnabled = true;
    BuildPlayerHub(character);
    auto* health = character->AddComponent<SimpleHealth>();
    health->maxHealth = kHealth;
    health->zeroHealthAction = ZeroHealthAction::RESPAWN;
    health->stunTime = 0.5f;
    health->invulnerableTime = 1.0f;
    // Time to fling the body before it counts as rested and the miner comes back.
    health->dieDelay = 2.5f;
    ControllerKitPieces::EquipPlayer(*character, *health);

    BuildPieces(rows, controller);

    // A swipe remembers the body it started on: the one under the pointer, in the game's plane.
    if (SwipeRecognizer* swipes = SwipeRecognizer::Current())
        swipes->picker = [](Vector2 p) { return SwipeForce::BodyAt(Vector3(p.x, p.y, 0.0f), 0.0f); };

    GameObject::Create("SetUpPhysics")->AddComponent<SetUpPhysics>()->character = controller;

    auto* director = GameObject::Create("ControllerKit")->AddComponent<ControllerKitDirector>();
    director->character = controller;
    director->health = health;
    director->model = character->GetComponentInChildren<PlayerModelAnimator>();
    director->fling = character->GetComponentInChildren<RagdollControl>();
    director->view = camera;
    director->caveMin = Vector2(0.0f, -static_cast<float>(rows.size()));
    director->caveMax = Vector2(static_cast<float>(rows[0].size()), 0.0f);
    BuildReadouts(*director, director->model.get());
}

const bool registered = (SceneManager::RegisterScene("ControllerKit", BuildControllerKit), true);

}  // namespace

}  // namespace lodestar
