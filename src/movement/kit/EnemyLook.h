#pragma once

namespace lodestar {

class GameObject;

// A kit enemy's death as seen: its picture goes and its burst of particles (when it has one) plays.
void ShowEnemyDeath(GameObject& enemy);

}  // namespace lodestar
