/*
 * Refills the player's tank on entering the trigger, and playerInside blocks further refills until
 * a collider tagged Player leaves.
 */
#include "mine/FuelBlock.h"

#include "platform/physics/Collider.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerManager.h"

namespace lodestar {

void FuelBlock::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player") || playerInside) return;
    // Set even when no tank is found, so that visit brings no later refill.
    playerInside = true;
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (player != nullptr && player->fuelTank) player->fuelTank->RefillFuelTank();
}

void FuelBlock::OnTriggerExit(Collider& other) {
    if (other.CompareTag("Player")) playerInside = false;
}

}  // namespace lodestar
