/*
 * Steps a shot along its own x axis but tests its world x against minX, so the limit ends only
 * shots that get far enough left. A trigger contact ends it too, hit box or not.
 */
#include "movement/kit/Projectile.h"

#include "movement/RaycastCharacterController.h"
#include "movement/kit/HitBox.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace lodestar {

void Projectile::Update() {
    transform()->Translate(speed * RaycastCharacterController::FrameTime(), 0.0f, 0.0f, Space::Self);
    if (transform()->position().x < minX) Destroy(gameObject());
}

void Projectile::OnTriggerEnter(Collider& other) {
    if (HitBox* hitBox = other.GetComponent<HitBox>()) hitBox->Damage(1);
    Destroy(gameObject());
}

}  // namespace lodestar
