#include "player/PlayerO2Tank.h"

#include "platform/core/Mathf.h"

namespace lodestar {

void PlayerO2Tank::DecrementO2(float amount) { O2Remaining = Mathf::Max(O2Remaining - amount, 0.0f); }

}  // namespace lodestar
