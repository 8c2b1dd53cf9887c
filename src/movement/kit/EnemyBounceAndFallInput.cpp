/*
 * Gives the walker its direction as x input on each Update, awake or not. While it sleeps, only
 * the camera's x distance is tested; once awake, the timer grows only while its x velocity is
 * exactly zero, and movement clears it.
 */
#include "movement/kit/EnemyBounceAndFallInput.h"

#include "movement/kit/EnemyBounceAndFall.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/render/Camera.h"

namespace lodestar {

void EnemyBounceAndFallInput::Update() {
    EnemyBounceAndFall* walker = me.get();
    if (walker == nullptr) return;
    if (!walker->controllerActive) {
        Camera* camera = Camera::main();
        if (camera != nullptr &&
            Mathf::Abs(camera->transform()->position().x - walker->transform()->position().x) < senseDistance)
            walker->controllerActive = true;
    } else {
        bounceTimer = walker->Velocity().x == 0.0f ? bounceTimer + RaycastCharacterController::FrameTime() : 0.0f;
        if (bounceTimer > bounceThreshold) direction = -direction;
    }
    SetX(direction);
}

}  // namespace lodestar
