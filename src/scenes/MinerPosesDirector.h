#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace lodestar {

class PlayerModelAnimator;

// Runs the miner poses scene: once every character has started, drops the ones it names into their
// ragdoll, so their limbs can be seen lying on the floor.
class MinerPosesDirector : public Component {
public:
    // After the characters' own start, which finds their bones.
    static constexpr int kExecutionOrder = 50;

    std::vector<Ref<PlayerModelAnimator>> ragdolls;

    void Start() override;
};

}  // namespace lodestar
