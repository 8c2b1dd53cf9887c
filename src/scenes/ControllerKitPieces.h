#pragma once

#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

#include <vector>

namespace lodestar {

class BoxCollider;
class GameObject;
class RaycastCharacterController;
class SimpleHealth;

// The controller kit's samples as scene pieces, each built whole at a place and ready to play:
// what the ControllerKit scene puts together and what the kit's tests build one by one. Enemies live
// on the "Default" layer, which no character probe sees: they are met by their triggers only.
class ControllerKitPieces {
public:
    // The player's side of the kit on the game's character: its collider (a kinematic body on the
    // "Player" layer that enemies, shots and pickups touch and barrels bump into), its hit box on its
    // health, a box puller, and swipe control of the death ragdoll on the hips.
    static void EquipPlayer(GameObject& character, SimpleHealth& health);

    // The rock biter: a controller character whose input is EnemyAIController, chasing target and
    // planning jumps between the geometry boxes.
    static GameObject* BuildChaser(const Vector3& feet, RaycastCharacterController* target,
                                   const std::vector<Ref<BoxCollider>>& geometry);
    // The cave beetle (EnemyBounceAndFall), asleep until the camera comes within senseDistance.
    static GameObject* BuildWalker(const Vector3& feet, float senseDistance);
    // The cave bat (EnemyPatrol) flying between minX and maxX.
    static GameObject* BuildPatroller(const Vector3& centre, float minX, float maxX, float speed, bool bobble);
    // A stone turret facing left with a Shooter at its muzzle.
    static GameObject* BuildTurret(const Vector3& centre);
    static Prefab ShotPrefab();
    // An emerald to collect.
    static GameObject* BuildGem(const Vector3& centre);
    // A 1 x 1 crate to push and pull, standing with its bottom at feet.y.
    static GameObject* BuildCrate(const Vector3& feet);
    // A barrel that rolls away when bumped, damped to a slow roll, its light kept upright.
    static GameObject* BuildBarrel(const Vector3& centre);
    // A crate to fling: by a swipe that starts on it (anySwipe false) or by any swipe at all.
    static GameObject* BuildSwipeCrate(const Vector3& centre, bool anySwipe);

    // What the rock biter's plans count on: its jump rises about 2.6 and carries about 3 on the flat,
    // 2 when it lands on something higher.
    static constexpr float kChaserJumpHeight = 2.0f;
    static constexpr float kChaserJumpDistance = 2.0f;
};

}  // namespace lodestar
