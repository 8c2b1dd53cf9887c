#include "movement/kit/Shooter.h"

#include "platform/core/GameObject.h"

namespace lodestar {

void Shooter::Start() { StartCoroutine(Fire()); }

Routine Shooter::Fire() {
    // The first shot comes one interval after start, not at once.
    for (;;) {
        co_await WaitForSeconds(kInterval);
        Instantiate(projectilePrefab, transform()->position(), Quaternion::identity());
    }
}

}  // namespace lodestar
