#pragma once

#include "platform/core/Component.h"

namespace lodestar {

// The fuel station's trigger: walking in fills the fuel tank.
class FuelBlock : public Component {
public:
    // Refills once per visit, however long the character stays.
    bool playerInside = false;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace lodestar
