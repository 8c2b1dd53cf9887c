#pragma once

#include "movement/CharacterMineState.h"
#include "movement/CharacterState.h"

#include <memory>
#include <string>
#include <vector>

namespace lodestar {

class AnimatorController;

// The miner's animation graph. Its base layer has a pose or cycle for every movement state of the
// controller and the death pose; its mine layer ("Mine Layer") a swing for every mining state, each
// striking through its clip's event, and the laser held out. Its parameters are those the player's
// animator sets, and "Dead" (health run out), which plays the death pose until the ragdoll takes over.
class MinerAnimation {
public:
    // One state of the graph and the parameter values that lead into it.
    struct Pose {
        int layer;
        std::string state;
        CharacterState movement;
        CharacterMineState mining;
        bool dead;
    };

    static const std::shared_ptr<const AnimatorController>& Graph();
    // Every state with a picture, the base layer's first, in the graph's order.
    static const std::vector<Pose>& Poses();
};

}  // namespace lodestar
