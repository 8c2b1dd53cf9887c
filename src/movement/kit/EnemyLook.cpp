/*
 * Hides the enemy's first sprite renderer and starts its particles; each is looked up separately,
 * so lacking one does not stop the other.
 */
#include "movement/kit/EnemyLook.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteParticles.h"
#include "platform/render/SpriteRenderer.h"

namespace lodestar {

void ShowEnemyDeath(GameObject& enemy) {
    if (auto* look = enemy.GetComponentInChildren<SpriteRenderer>()) look->SetEnabled(false);
    if (auto* particles = enemy.GetComponentInChildren<SpriteParticles>()) particles->Play();
}

}  // namespace lodestar
