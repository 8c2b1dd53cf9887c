#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace lodestar {

class IEnemy;

// A trigger on an enemy's head: a hit box landing on it stomps the enemy (its parent object).
class JumpOnHead : public Component {
public:
    // The enemy on the parent object, found at start; kept as its component, so it reads none once
    // the enemy is gone.
    Ref<Component> me;

    IEnemy* Enemy() const;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace lodestar
