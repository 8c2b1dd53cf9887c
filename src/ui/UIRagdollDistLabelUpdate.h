#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace lodestar {

class GameObject;
class PlayerModelAnimator;
class Text;

// Shows how far the dead character's ragdoll flies, and clears itself 2 seconds after the flight.
class UIRagdollDistLabelUpdate : public Component {
public:
    // Reads the ragdoll after the character controller (-10) has run.
    static constexpr int kExecutionOrder = 0;

    Ref<GameObject> titleTextGO;
    Ref<Text> valueText;
    Ref<PlayerModelAnimator> playerAnimator;
    // Flights up to this distance are not shown.
    float activationThreshold = 0.0f;
    // The clearing is under way.
    bool isDeactivating = false;

    void Awake() override;
    void LateUpdate() override;

    // One frame of the label from the ragdoll's state.
    void ShowFlight(bool ragdollEnabled, float distanceTravelled);

private:
    Routine ClearAfterFlight();
};

}  // namespace lodestar
