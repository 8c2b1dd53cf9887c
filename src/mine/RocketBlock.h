#pragma once

#include "platform/core/Component.h"

namespace lodestar {

// The rocket's trigger: standing at it offers the launch button.
class RocketBlock : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace lodestar
