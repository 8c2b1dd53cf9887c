/*
 * Hands the pickup to the hit box that touches it, then hides it by switching parts off; the
 * object itself stays.
 */
#include "movement/kit/Collectable.h"

#include "movement/kit/HitBox.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderable.h"
#include "platform/render/SpriteParticles.h"

namespace lodestar {

void Collectable::OnTriggerEnter(Collider& other) {
    HitBox* hitBox = other.GetComponent<HitBox>();
    if (hitBox == nullptr) return;
    hitBox->Collect(*this);
    if (particles) particles->Play();
    if (Renderable* look = myRenderer.get()) {
        look->SetEnabled(false);
        if (auto* collider = look->GetComponent<Collider>()) collider->SetEnabled(false);
        // With its collider off, a loose body would fall through the level, so its gravity goes
        // too.
        if (auto* body = look->GetComponent<Rigidbody>()) body->SetUseGravity(false);
    }
    // Stops further touches from collecting it again.
    if (auto* own = GetComponent<Collider>()) own->SetEnabled(false);
}

}  // namespace lodestar
