/*
 * Kicks a slow barrel away from whatever on the character layer runs into it, judging the side by
 * their x positions.
 */
#include "movement/kit/BarrelPush.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace lodestar {

void BarrelPush::OnCollisionEnter(Collision& collision) {
    auto* body = GetComponent<Rigidbody>();
    if (body == nullptr || collision.gameObject() == nullptr) return;
    if (Mathf::Abs(body->velocity().x) >= sleepVelocity || collision.gameObject()->layer != characterLayer) return;
    const bool characterOnTheRight = collision.transform()->position().x > transform()->position().x;
    // A character at x 5 and a barrel at x 3 give -pushForce, to the left; equal positions push
    // right.
    body->AddForce(Vector3(characterOnTheRight ? -pushForce : pushForce, 0.0f, 0.0f), ForceMode::VelocityChange);
}

}  // namespace lodestar
