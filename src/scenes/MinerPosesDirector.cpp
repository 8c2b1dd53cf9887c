/*
 * Switches each listed model to its ragdoll once at start, skipping empty references.
 */
#include "scenes/MinerPosesDirector.h"

#include "movement/PlayerModelAnimator.h"

namespace lodestar {

void MinerPosesDirector::Start() {
    for (const Ref<PlayerModelAnimator>& ragdoll : ragdolls)
        if (ragdoll) ragdoll->EnableRagdoll();
}

}  // namespace lodestar
