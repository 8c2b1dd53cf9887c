/*
 * Follows the ragdoll's distance frame by frame and writes it to a label while a flight lasts. The
 * first frame without a flight starts a delayed clearing, and isDeactivating keeps the following
 * frames from starting another.
 */
#include "ui/UIRagdollDistLabelUpdate.h"

#include "movement/PlayerModelAnimator.h"
#include "movement/RaycastCharacterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/Localization.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace lodestar {

// Stops the build if a change to either constant would end the label's place after the controller.
static_assert(UIRagdollDistLabelUpdate::kExecutionOrder > RaycastCharacterController::kExecutionOrder);

namespace {
constexpr float kClearDelay = 2.0f;
}  // namespace

void UIRagdollDistLabelUpdate::Awake() {
    if (!playerAnimator) Log::Error("Missing PlayerModelAnimator on UIRagdollDistLabelUpdate");
}

void UIRagdollDistLabelUpdate::LateUpdate() {
    if (playerAnimator) ShowFlight(playerAnimator->ragdollEnabled(), playerAnimator->distanceTravelled());
}

void UIRagdollDistLabelUpdate::ShowFlight(bool ragdollEnabled, float distanceTravelled) {
    // The comparison is strict: at the default threshold of 0 a ragdoll that has not moved yet
    // counts as no flight.
    if (ragdollEnabled && distanceTravelled > activationThreshold) {
        if (titleTextGO) titleTextGO->SetActive(true);
        if (valueText) valueText->text = fmt::format("{:.2f} {}", distanceTravelled, Localization::Get("Game/METERS"));
        isDeactivating = false;
        return;
    }
    // The flag stays set after the clearing has run and only a new flight resets it, so idle
    // frames start no further coroutines. It begins false, so the first idle frame after loading
    // also starts one clearing, which sets the value text to zero.
    if (isDeactivating) return;
    isDeactivating = true;
    // Not stopped by a new flight: when it fires it hides the title, and the next frame of that
    // flight shows it again.
    StartCoroutine(ClearAfterFlight());
}

Routine UIRagdollDistLabelUpdate::ClearAfterFlight() {
    co_await WaitForSeconds(kClearDelay);
    if (titleTextGO) titleTextGO->SetActive(false);
    if (valueText) valueText->text = "0.0 " + Localization::Get("Game/METERS");
}

}  // namespace lodestar
