#pragma once

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Routine.h"

namespace lodestar {

// Fires a copy of its projectile from where it stands every few seconds.
class Shooter : public Component {
public:
    static constexpr float kInterval = 3.0f;

    Prefab projectilePrefab;

    void Start() override;

private:
    Routine Fire();
};

}  // namespace lodestar
