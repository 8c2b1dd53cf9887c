/*
 * Looks the body up once in Awake, then logs and tests its squared speed in each physics step.
 */
#include "movement/LimitVelocity.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"

#include <fmt/format.h>

namespace lodestar {

void LimitVelocity::Awake() { body_ = GetComponent<Rigidbody>(); }

void LimitVelocity::FixedUpdate() {
    if (!body_ || body_->isKinematic()) return;
    const Vector3 v = body_->velocity();
    const float squaredSpeed = v.sqrMagnitude();
    Log::Info(fmt::format("{} squared speed {:.3f}", name(), squaredSpeed));
    // At speed 3 the square is 9, so the step leaves 2.7; that squares to 7.29, still above 5.
    if (squaredSpeed > maxVelocity) body_->SetVelocity(v * 0.9f);
}

}  // namespace lodestar
