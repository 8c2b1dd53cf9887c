#include "scenes/CharacterBuilder.h"

#include "movement/CharacterTouchControls.h"
#include "movement/DirectionChecker.h"
#include "movement/RaycastCharacterController.h"
#include "movement/SimpleCharacterInput.h"
#include "movement/TouchControlsKeyboard.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerManager.h"
#include "player/PlayerO2Tank.h"
#include "scenes/MinerModel.h"
#include "ui/UIManager_HUD.h"

namespace lodestar {

namespace {

RaycastCollider Probe(float x, float y, float distance, RC_Direction direction) {
    RaycastCollider probe;
    probe.offset = Vector3(x, y, 0.0f);
    probe.distance = distance;
    probe.direction = direction;
    return probe;
}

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

    c.backgroundLayer = LayerMask::NameToLayer("Background");
    c.passThroughLayer = LayerMask::NameToLayer("PassThrough");
    c.ladderPassThroughLayer = LayerMask::NameToLayer("LadderPassThrough");
    c.climableLayer = LayerMask::NameToLayer("Climable");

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
    BuildMinerModel(character);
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

PlayerManager* BuildPlayerHub() {
    BuildScope build;
    GameObject* hub = GameObject::Create("PlayerManager");
    auto* player = hub->AddComponent<PlayerManager>();
    player->o2Tank = hub->AddComponent<PlayerO2Tank>();
    player->fuelTank = hub->AddComponent<PlayerFuelTank>();
    auto* hud = GameObject::Create("HUD")->AddComponent<UIManager_HUD>();
    hud->ElevatorUpButton = GameObject::Create("ElevatorUpButton");
    hud->ElevatorDownButton = GameObject::Create("ElevatorDownButton");
    return player;
}

}  // namespace lodestar
