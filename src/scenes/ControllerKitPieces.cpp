#include "scenes/ControllerKitPieces.h"

#include "movement/LimitVelocity.h"
#include "movement/RagdollControl.h"
#include "movement/RaycastCharacterController.h"
#include "movement/ResetSpriteRotation.h"
#include "movement/SwipeForce.h"
#include "movement/kit/BarrelPush.h"
#include "movement/kit/BoxPuller.h"
#include "movement/kit/Collectable.h"
#include "movement/kit/EnemyAIController.h"
#include "movement/kit/EnemyBounceAndFall.h"
#include "movement/kit/EnemyBounceAndFallInput.h"
#include "movement/kit/EnemyPatrol.h"
#include "movement/kit/HitBox.h"
#include "movement/kit/JumpOnHead.h"
#include "movement/kit/Projectile.h"
#include "movement/kit/PushablePullableBox.h"
#include "movement/kit/Shooter.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/input/SwipeRecognizer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/SpriteParticles.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/art/ArtLibrary.h"
#include "player/SimpleHealth.h"
#include "scenes/CharacterBuilder.h"
#include "scenes/KitLook.h"

#include <string>

namespace lodestar {

namespace {

// Over the tiles, under the miner (10).
constexpr int kPieceOrder = 6;

GameObject* Piece(const char* name, const char* layer, const Vector3& at) {
    GameObject* go = GameObject::Create(name);
    go->layer = LayerMask::NameToLayer(layer);
    go->transform()->SetPosition(at);
    return go;
}

SpriteRenderer* Look(GameObject* parent, const std::string& key, Vector3 offset = Vector3::zero()) {
    GameObject* picture = GameObject::Create("Look");
    picture->transform()->SetParent(parent->transform(), false);
    picture->transform()->SetLocalPosition(offset);
    auto* look = picture->AddComponent<SpriteRenderer>();
    look->sprite = ArtLibrary::Find(key);
    look->sortingOrder = kPieceOrder;
    return look;
}

BoxCollider* Box(GameObject* go, Vector3 centre, Vector3 size, bool trigger) {
    auto* box = go->AddComponent<BoxCollider>();
    box->SetCenter(centre);
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

// Moved by its own code, not by the physics; the body keeps its colliders together as one.
void KinematicBody(GameObject* go) { go->AddComponent<Rigidbody>()->SetIsKinematic(true); }

// The trigger that JumpOnHead turns into a stomp. It floats above the body, higher than a miner
// standing on the same ground reaches (0.7 over its origin), so only a miner coming down from above
// touches it, and touches it before the body.
void Head(GameObject* enemy, Vector3 centre, Vector3 size) {
    GameObject* head = GameObject::Create("Head");
    head->layer = enemy->layer;
    head->transform()->SetParent(enemy->transform(), false);
    Box(head, centre, size, true);
    head->AddComponent<JumpOnHead>();
}

// A burst left ready to play: it would otherwise play as soon as it is made.
SpriteParticles* Burst(GameObject* parent, const char* sprite, int count, Vector3 offset = Vector3::zero()) {
    GameObject* go = GameObject::Create("Burst");
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(offset);
    auto* burst = go->AddComponent<SpriteParticles>();
    burst->sprite = ArtLibrary::Find(sprite);
    burst->burstCount = count;
    burst->lifetime = 0.4f;
    burst->deactivateWhenDone = false;
    burst->sortingOrder = kPieceOrder + 1;
    burst->Stop();
    return burst;
}

// A small character on the controller: the origin rides 0.25 above its soles like the miner's,
// its body is 0.7 wide and reaches 0.5 above the origin. No ledges, walls, ladders, crouching or
// digging: the kit's enemies walk, fall and jump.
void SetEnemyProbes(RaycastCharacterController& c) {
    c.feetColliders = {Probe(-0.2f, 0.0f, 0.25f, RC_Direction::DOWN), Probe(0.0f, 0.0f, 0.25f, RC_Direction::DOWN),
                       Probe(0.2f, 0.0f, 0.25f, RC_Direction::DOWN)};
    c.headColliders = {Probe(-0.2f, 0.1f, 0.4f, RC_Direction::UP), Probe(0.2f, 0.1f, 0.4f, RC_Direction::UP)};
    c.sides = {Probe(0.0f, -0.1f, 0.35f, RC_Direction::LEFT), Probe(0.0f, -0.1f, 0.35f, RC_Direction::RIGHT),
               Probe(0.0f, 0.35f, 0.35f, RC_Direction::LEFT), Probe(0.0f, 0.35f, 0.35f, RC_Direction::RIGHT)};
    SetProbeLayers(c);
    c.ledgeHanging.canLedgeHang = false;
    c.wall.canWallJump = false;
    c.wall.canWallSlide = false;
    c.climbing.allowClimbing = false;
    c.crouch.canCrouch = false;
    c.movement.drag = 12.0f;
}

void Dress(GameObject* enemy, RaycastCharacterController* controller, const char* art) {
    auto* kitLook = enemy->AddComponent<KitLook>();
    kitLook->controller = controller;
    kitLook->standing = ArtLibrary::Find(std::string(art) + "0");
    kitLook->stepping = ArtLibrary::Find(std::string(art) + "1");
    kitLook->look = Look(enemy, std::string(art) + "0", Vector3(0.0f, -0.25f, 0.0f));
}

GameObject* BuildShot() {
    GameObject* shot = Piece("Shot", "Default", Vector3::zero());
    auto* ball = shot->AddComponent<SphereCollider>();
    ball->SetRadius(0.15f);
    ball->SetIsTrigger(true);
    shot->AddComponent<Projectile>();
    Look(shot, "kit/shot");
    return shot;
}

}  // namespace

void ControllerKitPieces::EquipPlayer(GameObject& character, SimpleHealth& health) {
    BuildScope build;
    const int player = LayerMask::NameToLayer("Player");
    // The body's own collider must not shove the ragdoll's bones out of it.
    Physics::IgnoreLayerCollision(player, LayerMask::NameToLayer("OtherPhysics"));
    Physics::IgnoreLayerCollision(player, LayerMask::NameToLayer("Ragdoll"));
    KinematicBody(&character);
    // In the character's half scale: 0.72 x 0.95 in the world, from the soles (0.25 below the origin).
    // A hair wider than the side probes reach (0.35), so a body the miner walks up to is touched, not
    // driven before it. It is the character's own body box made solid, so a hazard meets one collider.
    BoxCollider* body = character.GetComponent<BoxCollider>();
    if (body == nullptr) body = character.AddComponent<BoxCollider>();
    body->SetCenter(Vector3(0.0f, 0.45f, 0.0f));
    body->SetSize(Vector3(1.44f, 1.9f, 1.0f));
    body->SetIsTrigger(false);
    character.AddComponent<HitBox>()->simplehealth = &health;
    character.AddComponent<BoxPuller>();

    Transform* hips = character.transform()->Find("Model/Armature/Hips");
    if (hips == nullptr) return;
    auto* fling = hips->gameObject()->AddComponent<RagdollControl>();
    // The whole body (3.5 in all) hangs from the hips: a brisk swipe throws it about ten units a second.
    fling->forceMultiplier = 900.0f;
    if (SwipeRecognizer* swipes = SwipeRecognizer::Current())
        swipes->onSwipe.Subscribe(*fling, [fling](const SwipeGesture& g) { fling->OnSwipe(g); });
}

GameObject* ControllerKitPieces::BuildChaser(const Vector3& feet, RaycastCharacterController* target,
                                             const std::vector<Ref<BoxCollider>>& geometry) {
    BuildScope build;
    GameObject* chaser = Piece("Chaser", "Default", feet + Vector3(0.0f, 0.25f, 0.0f));
    auto* controller = chaser->AddComponent<RaycastCharacterController>();
    SetEnemyProbes(*controller);
    controller->movement.walkSpeed = 2.5f;
    controller->jump.jumpVelocity = 11.0f;
    auto* ai = chaser->AddComponent<EnemyAIController>();
    ai->me = controller;
    ai->targetController = target;
    ai->geometry = geometry;
    ai->jumpHeight = kChaserJumpHeight;
    ai->jumpDistance = kChaserJumpDistance;
    // Often enough that it cannot walk past the second it has to jump in (it covers about half a
    // unit between two looks, less than the width of that window).
    ai->decideTime = 0.25f;
    controller->touchControls = ai;
    KinematicBody(chaser);
    Box(chaser, Vector3(0.0f, 0.1f, 0.0f), Vector3(0.66f, 0.55f, 1.0f), true);
    Head(chaser, Vector3(0.0f, 0.85f, 0.0f), Vector3(0.6f, 0.24f, 1.0f));
    Dress(chaser, controller, "kit/chaser");
    return chaser;
}

GameObject* ControllerKitPieces::BuildWalker(const Vector3& feet, float senseDistance) {
    BuildScope build;
    GameObject* walker = Piece("Walker", "Default", feet + Vector3(0.0f, 0.25f, 0.0f));
    auto* controller = walker->AddComponent<EnemyBounceAndFall>();
    SetEnemyProbes(*controller);
    controller->headColliders = {Probe(-0.2f, 0.1f, 0.2f, RC_Direction::UP), Probe(0.2f, 0.1f, 0.2f, RC_Direction::UP)};
    controller->sides = {Probe(0.0f, -0.1f, 0.45f, RC_Direction::LEFT), Probe(0.0f, -0.1f, 0.45f, RC_Direction::RIGHT),
                         Probe(0.0f, 0.2f, 0.45f, RC_Direction::LEFT), Probe(0.0f, 0.2f, 0.45f, RC_Direction::RIGHT)};
    controller->movement.walkSpeed = 1.5f;
    controller->controllerActive = false;
    auto* input = walker->AddComponent<EnemyBounceAndFallInput>();
    input->me = controller;
    input->senseDistance = senseDistance;
    input->bounceVelocity = 7.0f;
    KinematicBody(walker);
    Box(walker, Vector3(0.0f, 0.05f, 0.0f), Vector3(0.8f, 0.45f, 1.0f), true);
    Head(walker, Vector3(0.0f, 0.85f, 0.0f), Vector3(0.7f, 0.24f, 1.0f));
    Dress(walker, controller, "kit/walker");
    Burst(walker, "fx/dust", 14);
    return walker;
}

GameObject* ControllerKitPieces::BuildPatroller(const Vector3& centre, float minX, float maxX, float speed,
                                                bool bobble) {
    BuildScope build;
    GameObject* bat = Piece("Patroller", "Default", centre);
    auto* patrol = bat->AddComponent<EnemyPatrol>();
    patrol->minX = minX;
    patrol->maxX = maxX;
    patrol->speed = speed;
    patrol->bobble = bobble;
    patrol->stunTime = 0.5f;
    patrol->bounceVelocity = 7.0f;
    // The picture faces left at scale 1; set off to the right it faces right until its first turn.
    if (speed > 0.0f) bat->transform()->SetLocalScale(Vector3(-1.0f, 1.0f, 1.0f));
    KinematicBody(bat);
    Box(bat, Vector3(0.0f, -0.08f, 0.0f), Vector3(0.7f, 0.4f, 1.0f), true);
    Head(bat, Vector3(0.0f, 0.32f, 0.0f), Vector3(0.6f, 0.24f, 1.0f));
    Look(bat, "kit/patroller");
    Burst(bat, "fx/dust", 14);
    return bat;
}

Prefab ControllerKitPieces::ShotPrefab() { return Prefab("Shot", BuildShot); }

GameObject* ControllerKitPieces::BuildTurret(const Vector3& centre) {
    BuildScope build;
    GameObject* turret = Piece("Turret", "Background", centre);
    Box(turret, Vector3(0.15f, -0.05f, 0.0f), Vector3(0.7f, 0.9f, 1.0f), false);
    Look(turret, "kit/turret");
    // The shots start clear of the turret's own collider: a shot dies at its first contact.
    GameObject* muzzle = GameObject::Create("Muzzle");
    muzzle->transform()->SetParent(turret->transform(), false);
    muzzle->transform()->SetLocalPosition(Vector3(-0.55f, 0.0f, 0.0f));
    muzzle->AddComponent<Shooter>()->projectilePrefab = ShotPrefab();
    return turret;
}

GameObject* ControllerKitPieces::BuildGem(const Vector3& centre) {
    BuildScope build;
    GameObject* gem = Piece("Gem", "Default", centre);
    auto* ball = gem->AddComponent<SphereCollider>();
    ball->SetRadius(0.3f);
    ball->SetIsTrigger(true);
    auto* collect = gem->AddComponent<Collectable>();
    auto* look = gem->AddComponent<SpriteRenderer>();
    look->sprite = ArtLibrary::Find("pickup/emerald");
    look->sortingOrder = kPieceOrder;
    collect->myRenderer = look;
    collect->particles = Burst(gem, "fx/spark", 16);
    return gem;
}

GameObject* ControllerKitPieces::BuildCrate(const Vector3& feet) {
    BuildScope build;
    GameObject* crate = Piece("Crate", "Background", feet + Vector3(0.0f, 0.5f, 0.0f));
    Box(crate, Vector3::zero(), Vector3::one(), false);
    auto* box = crate->AddComponent<PushablePullableBox>();
    box->backgroundLayer = crate->layer;
    box->latchedLayer = LayerMask::NameToLayer("Latched");
    // Sides as long as half the crate: flush against a wall counts as touching it.
    for (float y : {-0.35f, 0.0f, 0.35f})
        for (RC_Direction side : {RC_Direction::LEFT, RC_Direction::RIGHT}) box->sides.push_back(Probe(0.0f, y, 0.5f, side));
    for (float x : {-0.4f, 0.0f, 0.4f}) box->bottom.push_back(Probe(x, 0.0f, 0.5f, RC_Direction::DOWN));
    Look(crate, "kit/crate");
    return crate;
}

GameObject* ControllerKitPieces::BuildBarrel(const Vector3& centre) {
    BuildScope build;
    // On the ground's layer: the miner stands on it and walks up against it rather than into it.
    GameObject* barrel = Piece("Barrel", "Background", centre);
    barrel->AddComponent<SphereCollider>()->SetRadius(0.48f);
    barrel->AddComponent<Rigidbody>();
    auto* push = barrel->AddComponent<BarrelPush>();
    push->characterLayer = LayerMask::NameToLayer("Player");
    push->pushForce = 4.0f;
    barrel->AddComponent<LimitVelocity>();
    Look(barrel, "kit/barrel");
    // The light comes from the top-left whichever way the staves have turned.
    Look(barrel, "kit/barrel_shine", Vector3(0.0f, 0.0f, -0.01f))->gameObject()->AddComponent<ResetSpriteRotation>();
    return barrel;
}

GameObject* ControllerKitPieces::BuildSwipeCrate(const Vector3& centre, bool anySwipe) {
    BuildScope build;
    GameObject* crate = Piece(anySwipe ? "SwipeAnyCrate" : "SwipeCrate", "Background", centre);
    Box(crate, Vector3::zero(), Vector3(0.9f, 0.9f, 1.0f), false);
    crate->AddComponent<Rigidbody>();
    auto* fling = crate->AddComponent<SwipeForce>();
    Look(crate, anySwipe ? "kit/swipe_any" : "kit/swipe_touch");
    SwipeRecognizer* swipes = SwipeRecognizer::Current();
    if (swipes == nullptr) return crate;
    if (anySwipe) {
        swipes->onSwipeEnd.Subscribe(*fling, [fling](const SwipeGesture& g) { fling->On_Swipe_End(g); });
    } else {
        swipes->onSwipe.Subscribe(*fling, [fling](const SwipeGesture& g) { fling->OnSwipe(g); });
        swipes->onSwipeEnd.Subscribe(*fling, [fling](const SwipeGesture& g) { fling->OnSwipeEnd(g); });
    }
    return crate;
}

}  // namespace lodestar
