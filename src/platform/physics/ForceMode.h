#pragma once

namespace lodestar {

// How Rigidbody::AddForce and AddTorque read their argument: a force or an acceleration acts over one
// physics step; an impulse or a velocity change acts at once. Acceleration and VelocityChange ignore mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace lodestar
