#include "player/PlayerFuelTank.h"

#include "platform/core/Mathf.h"

namespace lodestar {

void PlayerFuelTank::DecrementFuel(float amount) { fuelRemaining = Mathf::Max(fuelRemaining - amount, 0.0f); }

}  // namespace lodestar
