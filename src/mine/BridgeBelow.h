#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace lodestar {

class Animation;
class Collider;

// The elevator car's sliding doors: the first two animation players among its children are the left
// and the right leaf, which open while the character is inside its trigger and close when it leaves.
class BridgeBelow : public Component {
public:
    std::vector<Ref<Animation>> anims;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Play(const char* left, const char* right);
};

}  // namespace lodestar
