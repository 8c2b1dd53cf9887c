#pragma once

namespace lodestar {

class GameObject;

// The miner's model under the character (which must carry its controller): the animator playing the
// miner's graph and its picture, the player's animator between the two, and the death ragdoll's rig of
// seven bones (hips, spine, head, two arms, two legs) hinged limb to limb, kinematic with their
// colliders off until the ragdoll takes them, each limb drawn on its own while it is under physics; and
// the receiver of the clips' callbacks, which strikes the mine when a swing lands. Returns the model.
GameObject* BuildMinerModel(GameObject* character);

}  // namespace lodestar
