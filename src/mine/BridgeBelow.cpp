/*
 * Gathers the children's animation players at the start, then plays a pair of clips on the first
 * two as the player enters or leaves.
 */
#include "mine/BridgeBelow.h"

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace lodestar {

void BridgeBelow::Start() {
    anims.clear();
    // The search can also return a player on this object itself, which would shift the left leaf
    // away from index 0.
    for (Animation* animation : gameObject()->GetComponentsInChildren<Animation>(true))
        if (animation->gameObject() != gameObject()) anims.push_back(animation);
}

void BridgeBelow::OnTriggerEnter(Collider& other) {
    if (other.gameObject()->CompareTag("Player")) Play("Elevator Left Open Up", "Elevator Right Open Up");
}

void BridgeBelow::OnTriggerExit(Collider& other) {
    if (other.gameObject()->CompareTag("Player")) Play("Elevator Left Close Up", "Elevator Right Close Up");
}

void BridgeBelow::Play(const char* left, const char* right) {
    if (anims.size() > 0 && anims[0]) anims[0]->Play(left);
    if (anims.size() > 1 && anims[1]) anims[1]->Play(right);
}

}  // namespace lodestar
