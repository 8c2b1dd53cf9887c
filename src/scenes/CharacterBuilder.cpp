#include "scenes/CharacterBuilder.h"

#include "mine/FOWRevealer.h"
#include "movement/CharacterTouchControls.h"
#include "movement/DirectionChecker.h"
#include "movement/RaycastCharacterController.h"
#include "movement/SimpleCharacterInput.h"
#include "movement/TouchControlsKeyboard.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimatorRenderer.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/services/FloatingText.h"
#include "player/PlayerBackpack.h"
#include "player/PlayerFlashlight.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "player/PlayerO2Tank.h"
#include "player/PlayerPrecision.h"
#include "player/PlayerStrength.h"
#include "player/PlayerUpgrades.h"
#include "scenes/MinerModel.h"
#include "scenes/MineSceneTemplates.h"
#include "scenes/PlayerSceneTemplates.h"
#include "ui/UIManager_HUD.h"

namespace lodestar {

RaycastCollider Probe(float x, float y, float distance, RC_Direction direction) {
    RaycastCollider probe;
    probe.offset = Vector3(x, y, 0.0f);
    probe.distance = distance;
    probe.direction = direction;
    return probe;
}

void SetProbeLayers(RaycastCharacterController& c) {
    c.backgroundLayer = LayerMask::NameToLayer("Background");
    c.passThroughLayer = LayerMask::NameToLayer("PassThrough");
    c.ladderPassThroughLayer = LayerMask::NameToLayer("LadderPassThrough");
    c.climableLayer = LayerMask::NameToLayer("Climable");
}

namespace {

// The miner fits a one-cell tunnel: the origin rides 0.25 above the soles (the feet probes' rest
// length), the body is 0.7 wide and reaches 0.7 above the origin, so it stands 0.95 tall.
// The layout is drawn facing left: the first turn to the starting direction (right) mirrors it.
void SetProbes(RaycastCharacterController& c) {
    // Three feet, all needed to hold a ladder. Their length and start follow the fall speed.
    c.feetColliders = {Probe(-0.2f, 0.0f, 0.25f, RC_Direction::DOWN), Probe(0.0f, 0.0f, 0.25f, RC_Direction::DOWN),
                       Probe(0.2f, 0.0f, 0.25f, RC_Direction::DOWN)};
    // Started low, so a fast rise cannot carry their start past a one-cell ceiling.
    c.headColliders = {Probe(-0.2f, 0.1f, 0.6f, RC_Direction::UP), Probe(0.2f, 0.1f, 0.6f, RC_Direction::UP)};
    // Three pairs up the body; the top pair finds ledges. The lowest clears the floor by 0.15.
    c.sides = {Probe(0.0f, -0.1f, 0.35f, RC_Direction::LEFT), Probe(0.0f, -0.1f, 0.35f, RC_Direction::RIGHT),
               Probe(0.0f, 0.3f, 0.35f, RC_Direction::LEFT),  Probe(0.0f, 0.3f, 0.35f, RC_Direction::RIGHT),
               Probe(0.0f, 0.6f, 0.35f, RC_Direction::LEFT),  Probe(0.0f, 0.6f, 0.35f, RC_Direction::RIGHT)};
    // Each reaches into the neighbouring cell: in front, above the head and below the feet.
    c.mineForwardColliders = {Probe(0.0f, 0.2f, 0.8f, RC_Direction::LEFT)};
    c.mineUpColliders = {Probe(0.0f, 0.5f, 0.6f, RC_Direction::UP)};
    c.mineDownColliders = {Probe(0.0f, 0.0f, 0.5f, RC_Direction::DOWN)};
}

void SetTuning(RaycastCharacterController& c) {
    // Stops within a fifth of a cell when the input is released, so the miner can stand over a one-cell
    // hole or a ladder; the record's 1.15 would coast on for two and a half cells.
    c.movement.drag = 12.0f;
    SetProbeLayers(c);

    // The hands grasp 1.0 above the origin (top side probe 0.6 + graspPoint 0.4). The free-top test
    // looks just above the highest ledge top that can still be grabbed.
    c.ledgeHanging.edgeDetectionOffset = Vector2(0.0f, 0.55f);
    // Hanging: hands on the corner, body beside the wall (x for a left ledge; turning mirrors it).
    c.ledgeHanging.hangOffset = Vector3(0.35f, -1.0f, 0.0f);
    c.ledgeHanging.transitionTime = 0.15f;
    c.ledgeHanging.climbTime = 0.5f;
    // From the hang to standing on the ledge, feet clear of the corner (x for a right ledge).
    c.ledgeHanging.climbOffset = Vector3(0.7f, 1.25f, 0.0f);

    // The ladder-top climbs run between the ladder's LedgeClimbHeight (0.75 below its top) and
    // standing on its top step.
    c.climbing.climbOffset = Vector3(0.0f, 1.0f, 0.0f);

    c.wall.edgeDetectionOffset = Vector2(0.05f, 0.3f);

    c.crouch.ignoredSideCollidersHigherThan = 0.3f;
    c.crouch.headDetectionDistance = 0.3f;

    // Open, the parachute drifts down at 2.5 to 3 units per second and halves the steering.
    c.parachute.maxParachuteFallSpeed = -2.5f;
    c.parachute.gravityOverride = -6.0f;
    c.parachute.windResistance = Vector2(0.5f, 0.75f);
}

GameObject* Piece(const char* name, Transform* parent) {
    GameObject* piece = GameObject::Create(name);
    piece->transform()->SetParent(parent, false);
    return piece;
}

// The tools, the worn backpack and the helmet spike are painted into the miner's poses, so these pieces
// only carry what the hub switches; the three looks of each pickaxe hang under it.
void BuildLooks(PlayerManager& player, Transform* model) {
    auto pickaxe = [&](const char* name, std::vector<Ref<GameObject>>& looks) {
        GameObject* tool = Piece(name, model);
        for (const char* look : {"Plain", "Stone", "Zirconia"}) looks.push_back(Piece(look, tool->transform()));
        return tool;
    };
    player.pickaxeLeftGO = pickaxe("PickaxeLeft", player.pickaxeLeftUpgrade);
    player.pickaxeRightGO = pickaxe("PickaxeRight", player.pickaxeRightUpgrade);
    player.pickaxeBackGO = pickaxe("PickaxeBack", player.pickaxeBackUpgrade);
    player.pickaxeLeftExplosiveTipParticle = Piece("ExplosiveTip", player.pickaxeLeftGO->transform());
    player.pickaxeRightExplosiveTipParticle = Piece("ExplosiveTip", player.pickaxeRightGO->transform());
    player.mineLaserLeftGO = Piece("MineLaserLeft", model);
    player.mineLaserRightGO = Piece("MineLaserRight", model);
    player.backpackGO = Piece("Backpack", model);
    player.helmetSpikeGO = Piece("HelmetSpike", model);
    for (auto* hidden : {&player.pickaxeLeftGO, &player.mineLaserLeftGO, &player.mineLaserRightGO,
                         &player.pickaxeLeftExplosiveTipParticle, &player.pickaxeRightExplosiveTipParticle,
                         &player.helmetSpikeGO, &player.pickaxeBackGO})
        (*hidden)->SetActive(false);
}

// The canopy is drawn with the miner's parachute pose; these clips time the parachute's showing.
std::shared_ptr<AnimationClip> ParachuteClip(const char* name, int frames) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->frames.assign(static_cast<size_t>(frames), "parachute0");
    clip->frameRate = 6.0f;
    clip->loop = false;
    return clip;
}

void BuildParachute(PlayerManager& player, Transform* model) {
    GameObject* parachute = Piece("Parachute", model);
    auto* animation = parachute->AddComponent<Animation>();
    animation->AddClip(ParachuteClip("Start", 3));
    animation->AddClip(ParachuteClip("Open", 3));
    animation->AddClip(ParachuteClip("Close", 3));
    player.parachuteGO = parachute;
}

}  // namespace

GameObject* BuildCharacter(const Vector3& position) {
    BuildScope build;
    GameObject* character = GameObject::Create("Character");
    character->tag = "Player";
    character->layer = LayerMask::NameToLayer("Player");
    character->transform()->SetPosition(position);
    character->transform()->SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));

    // What hazards and trigger volumes touch: the body, 0.7 wide from the soles to the top of the head
    // (in the character's half-size units). The controller's probes never see it.
    auto* body = character->AddComponent<BoxCollider>();
    body->SetIsTrigger(true);
    body->SetSize(Vector3(1.4f, 1.9f, 2.0f));
    body->SetCenter(Vector3(0.0f, 0.45f, 0.0f));

    auto* direction = character->AddComponent<DirectionChecker>();
    auto* controller = character->AddComponent<RaycastCharacterController>();
    controller->directionChecker = direction;
    SetProbes(*controller);
    SetTuning(*controller);
    PlayerSceneTemplates::AddJetpackFlame(BuildMinerModel(character));
    return character;
}

CharacterTouchControls* AddPlayerInput(GameObject* character) {
    BuildScope build;
    auto* controller = character->GetComponent<RaycastCharacterController>();
    auto* touch = character->AddComponent<CharacterTouchControls>();
    character->AddComponent<TouchControlsKeyboard>()->touchControls = touch;
    controller->touchControls = touch;
    controller->keyboardControls = character->AddComponent<SimpleCharacterInput>();
    return touch;
}

PlayerManager* BuildPlayerHubWithoutDisplay(GameObject* character) {
    BuildScope build;
    GameObject* hub = GameObject::Create("PlayerManager");
    hub->AddComponent<PlayerInventory>();
    hub->AddComponent<PlayerUpgrades>();
    auto* backpack = hub->AddComponent<PlayerBackpack>();
    backpack->droppedBagPrefab = MineSceneTemplates::DroppedBag();
    hub->AddComponent<PlayerO2Tank>();
    hub->AddComponent<PlayerFuelTank>();
    auto* flashlight = hub->AddComponent<PlayerFlashlight>();
    auto* revealer = character->GetComponent<FOWRevealer>();
    flashlight->flashlight = revealer != nullptr ? revealer : character->AddComponent<FOWRevealer>();
    hub->AddComponent<PlayerPrecision>();
    hub->AddComponent<PlayerStrength>();

    auto* player = hub->AddComponent<PlayerManager>();
    player->characterGO = character;
    Transform* model = character->transform()->Find("Model");
    player->characterModelGO = model->gameObject();
    player->characterMesh = model->GetComponent<AnimatorRenderer>();
    for (const char* skin : {"default", "robot", "pirate", "ninja", "zombie", "alien", "defaultfemale"})
        player->characterSkins.push_back(std::string("miner/") + skin + "/");
    // Each skin's accessories are painted with it.
    player->characterSkinAccessories.resize(player->characterSkins.size());
    BuildLooks(*player, model);
    PlayerSceneTemplates::SetUpMiningLaser(*player);
    BuildParachute(*player, model);
    player->floatingText = Piece("FloatingText", character->transform())->AddComponent<FloatingText>();
    return player;
}

PlayerManager* BuildPlayerHub(GameObject* character) {
    BuildScope build;
    PlayerManager* player = BuildPlayerHubWithoutDisplay(character);
    auto* hud = GameObject::Create("HUD")->AddComponent<UIManager_HUD>();
    hud->ElevatorUpButton = GameObject::Create("ElevatorUpButton");
    hud->ElevatorDownButton = GameObject::Create("ElevatorDownButton");
    return player;
}

PlayerManager* BuildPlayerData() {
    GameObject* hub = GameObject::Create("PlayerManager");
    auto* player = hub->AddComponent<PlayerManager>();
    player->inventory = hub->AddComponent<PlayerInventory>();
    player->upgrades = hub->AddComponent<PlayerUpgrades>();
    player->backpack = hub->AddComponent<PlayerBackpack>();
    player->o2Tank = hub->AddComponent<PlayerO2Tank>();
    player->fuelTank = hub->AddComponent<PlayerFuelTank>();
    player->flashlight = hub->AddComponent<PlayerFlashlight>();
    player->precision = hub->AddComponent<PlayerPrecision>();
    player->strength = hub->AddComponent<PlayerStrength>();
    player->flashlight->flashlight = hub->AddComponent<FOWRevealer>();
    player->backpack->droppedBagPrefab = MineSceneTemplates::DroppedBag();
    return player;
}

}  // namespace lodestar
