#include "movement/PlayerModelAnimator.h"
#include "movement/RagdollLimb.h"
#include "movement/RaycastCharacterController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorRenderer.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/SimpleHealth.h"
#include "scenes/CharacterBuilder.h"
#include "scenes/MinerAnimation.h"
#include "scenes/MinerPosesDirector.h"

#include <string>

namespace lodestar {
namespace {

// 32 screen pixels a unit on a 1280 x 720 screen, the world's top-left corner at the origin.
constexpr float kPixelsPerUnit = 32.0f;
constexpr float kViewWidth = 1280.0f / kPixelsPerUnit, kViewHeight = 720.0f / kPixelsPerUnit;
constexpr int kPerRow = 20;

Text* Label(Transform* canvas, const std::string& text, float x, float y, float size, float width) {
    RectTransform* rt = RectTransform::Create("Label", canvas);
    rt->Place(Vector2(0, 1), Vector2(x * kPixelsPerUnit, y * kPixelsPerUnit), Vector2(width, size + 6));
    rt->pivot = Vector2(0.5f, 1.0f);
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->outline = 1.0f;
    return t;
}

// A miner held in one state of the graph by its parameters, facing right.
void Miner(const MinerAnimation::Pose& pose, const std::string& skin, Vector3 feet, float scale) {
    GameObject* go = GameObject::Create("Pose " + pose.state);
    go->transform()->SetPosition(feet);
    go->transform()->SetLocalScale(Vector3(scale, scale, scale));
    go->transform()->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    auto* animator = go->AddComponent<Animator>();
    animator->feetPivotActive = 1.0f;
    animator->SetController(MinerAnimation::Graph());
    animator->SetInteger("State", static_cast<int>(pose.movement));
    animator->SetInteger("MineState", static_cast<int>(pose.mining));
    animator->SetBool("Dead", pose.dead);
    auto* look = go->AddComponent<AnimatorRenderer>();
    look->artPrefix = "miner/" + skin + "/";
    look->frontView = "front";
    look->backView = "back";
}

void BuildMinerPoses(Scene&) {
    Physics::SetGravity(Vector3(0.0f, -12.0f, 0.0f));
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->tag = "MainCamera";
    camObject->transform()->SetPosition(Vector3(kViewWidth * 0.5f, -kViewHeight * 0.5f, -10.0f));
    Camera* cam = camObject->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = kViewHeight * 0.5f;
    cam->backgroundColor = Color(0.16f, 0.18f, 0.24f, 1.0f);

    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    Transform* canvas = canvasObject->transform();
    Text* title = Label(canvas, "The miner's animation graph: every state of both layers", 0.5f, -0.3f, 24.0f, 900.0f);
    title->alignment = TextAnchor::UpperLeft;
    title->rectTransform()->pivot = Vector2(0, 1);

    // The default skin at twice the size, each state named under its miner, in two rows.
    const auto& poses = MinerAnimation::Poses();
    for (size_t i = 0; i < poses.size(); ++i) {
        const int row = static_cast<int>(i) / kPerRow, column = static_cast<int>(i) % kPerRow;
        const float x = 1.0f + 2.0f * column, feet = -5.0f - 4.0f * row;
        Miner(poses[i], "default", Vector3(x, feet, 0.0f), 2.0f);
        // Alternate heights keep long names apart.
        Label(canvas, poses[i].state, x, feet - 0.3f - (column % 2) * 0.5f, 12.0f, 150.0f);
    }
    // The six other skins, a row each, at the art's own size.
    const std::vector<std::string>& skins = ArtLibrary::Skins();
    for (size_t k = 1; k < skins.size(); ++k) {
        const float feet = -12.0f - 1.25f * static_cast<float>(k - 1);
        for (size_t i = 0; i < poses.size(); ++i)
            Miner(poses[i], skins[k], Vector3(0.8f + static_cast<float>(i), feet, 0.0f), 1.0f);
    }

    // A miner of each skin dropped into its ragdoll onto a floor, drawn limb by limb.
    const float floorTop = -21.0f;
    GameObject* floor = GameObject::Create("Floor");
    floor->layer = LayerMask::NameToLayer("Background");
    floor->transform()->SetPosition(Vector3(kViewWidth * 0.5f, floorTop - 0.5f, 0.0f));
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(kViewWidth, 1.0f, 1.0f));
    for (int c = 0; c < static_cast<int>(kViewWidth); ++c) {
        GameObject* tile = GameObject::Create("FloorTile");
        tile->transform()->SetPosition(Vector3(c + 0.5f, floorTop - 0.5f, 0.2f));
        tile->AddComponent<SpriteRenderer>()->sprite = ArtLibrary::Find("moon/ground_surface#0");
    }
    Label(canvas, "ragdolls", 1.6f, floorTop + 1.0f, 14.0f, 120.0f);
    auto* director = GameObject::Create("Director")->AddComponent<MinerPosesDirector>();
    for (size_t k = 0; k < skins.size(); ++k) {
        GameObject* character = BuildCharacter(Vector3(4.0f + 2.0f * static_cast<float>(k), floorTop + 0.75f, 0.0f));
        // Nobody steers them; their health lets them come back once they lie still.
        character->GetComponent<RaycastCharacterController>()->SetEnabled(false);
        character->AddComponent<SimpleHealth>()->zeroHealthAction = ZeroHealthAction::RESPAWN;
        // The hub the characters report their flings to, with the first of them as its own.
        if (k == 0) BuildPlayerHub(character);
        for (RagdollLimb* limb : character->GetComponentsInChildren<RagdollLimb>()) limb->artPrefix = "miner/" + skins[k] + "/";
        director->ragdolls.emplace_back(character->GetComponentInChildren<PlayerModelAnimator>());
    }
}

const bool registered = (SceneManager::RegisterScene("MinerPoses", BuildMinerPoses), true);

}  // namespace
}  // namespace lodestar
