/*
 * Stateless helpers that tell a swipe handler whether a fling may act and turn its gesture into a
 * force. Player and camera are looked up on each call, so the answers follow the current scene.
 */
#include "movement/SwipeFling.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/input/SwipeRecognizer.h"
#include "platform/render/Screen.h"
#include "player/PlayerManager.h"
#include "ui/CameraFollow2D.h"

#include <fmt/format.h>

namespace lodestar {

bool SwipeFling::PlayerDead() {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    return player != nullptr && player->playerDead;
}

bool SwipeFling::MapShown() {
    // Looked up quietly: a scene without the level camera has no map to show.
    auto* camera = Object::FindObjectOfType<CameraFollow2D>();
    return camera != nullptr && camera->mapMode;
}

Vector3 SwipeFling::Force(const SwipeGesture& gesture, float forceMultiplier) {
    // On a screen 1000 wide and 500 high, a swipe of (100, 100) with multiplier 10 gives (2, 1).
    return Vector3(forceMultiplier * gesture.swipeVector.x / static_cast<float>(Screen::height()),
                   forceMultiplier * gesture.swipeVector.y / static_cast<float>(Screen::width()), 0.0f);
}

void SwipeFling::LogSwipeEnd(const SwipeGesture& gesture) {
    Log::Info(fmt::format("Swipe End: ({:.1f}, {:.1f})", gesture.swipeVector.x, gesture.swipeVector.y));
}

}  // namespace lodestar
