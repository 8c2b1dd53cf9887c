#pragma once

#include "platform/core/Component.h"

namespace lodestar {

// The store's trigger: while the living character stands in it, the shop button shows and the
// backpack is sold, on every physics step (the first sells it all; later ones find it empty).
class StoreBlock : public Component {
public:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace lodestar
