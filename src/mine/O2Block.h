#pragma once

#include "platform/core/Component.h"

namespace lodestar {

// The O2 station's trigger: walking in fills the O2 tank and, in a saved world, offers the save button.
class O2Block : public Component {
public:
    // Refills once per visit, however long the character stays.
    bool playerInside = false;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace lodestar
