/*
 * Reacts to the character's probes touching the brick. A head hit starts Bounce, and the first one
 * with an object to release also starts Spawn; hasSpawned sends later hits to a weaker push
 * instead. isActive is false for the length of a bounce, which both blocks a second bounce and
 * opens the short time in which feet on the brick get an enemy killed.
 */
#include "movement/UnBreakableBrick.h"

#include "movement/IEnemy.h"
#include "movement/RaycastCharacterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderable.h"
#include "platform/render/SpriteRenderer.h"

namespace lodestar {

namespace {

// The bounce's upward speed, units per second.
constexpr float kBounceSpeed = 2.0f;

}  // namespace

void UnBreakableBrick::DoAction(const RaycastCollider& collider, RaycastCharacterController& character) {
    if (!isActive) {
        if (collider.direction == RC_Direction::DOWN)
            if (IEnemy* enemy = FindEnemy(*character.gameObject())) enemy->Kill();
        return;
    }
    if (collider.direction != RC_Direction::UP) return;
    StartCoroutine(Bounce());
    if (!spawnGameObject) return;
    if (!hasSpawned) {
        StartCoroutine(Spawn());
    } else if (auto* body = spawnGameObject->GetComponent<Rigidbody>()) {
        body->AddForce(spawnForce * 0.5f, ForceMode::VelocityChange);
    }
}

Routine UnBreakableBrick::Bounce() {
    isActive = false;
    Vector3 rest = transform()->position();
    float speed = kBounceSpeed;
    // The test comes after the move because the brick starts exactly at rest height, where a
    // leading test would end the bounce at once. With a gravity of -10, the speed of 2 reaches
    // zero after 0.2 seconds.
    do {
        co_await NextFrame();
        float delta = Time::deltaTime();
        transform()->Translate(0.0f, speed * delta, 0.0f, Space::Self);
        speed += Physics::gravity().y * delta;
    } while (transform()->position().y > rest.y);
    // The last step usually ends below the start, so the brick is put back exactly and does not
    // sink with repeated hits.
    transform()->SetPosition(rest);
    isActive = true;
}

Routine UnBreakableBrick::Spawn() {
    hasSpawned = true;
    if (auto* look = GetComponent<SpriteRenderer>()) look->sprite = hitMaterial;
    GameObject* spawned = spawnGameObject.get();
    if (auto* renderer = spawned->GetComponent<Renderable>()) renderer->SetEnabled(true);
    if (auto* body = spawned->GetComponent<Rigidbody>()) {
        body->SetUseGravity(true);
        body->AddForce(spawnForce, ForceMode::VelocityChange);
    }
    co_await WaitForSeconds(spawnActivateTime);
    // Looked up again, as the object may have gone during the wait.
    if (spawnGameObject)
        if (auto* solid = spawnGameObject->GetComponent<Collider>()) solid->SetEnabled(true);
}

}  // namespace lodestar
