/*
 * Switches one marker between its highlighted and plain look, and works out from the saved cleared
 * flags whether its world may be entered. The lock is evaluated at each new highlight, not stored.
 */
#include "game/LevelSelectCollider.h"

#include "game/SaveKeys.h"
#include "game/ScaleAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

namespace lodestar {

bool LevelSelectCollider::IsLevelUnlocked(int level) {
    if (level == Meteor) return true;
    if (level < Moon || level > Mars) return false;
    // World 3 needs worlds 0, 1 and 2 cleared; the first one missing ends the search.
    for (int k = 0; k < level; ++k)
        if (!SaveKeys::LevelCleared(k).Load()) return false;
    return true;
}

void LevelSelectCollider::Start() {
    if (Flag) Flag->SetActive(SaveKeys::LevelCleared(level).Load());
}

void LevelSelectCollider::HighlightLevel() {
    // The camera calls this every frame while the marker is centred; without the guard the
    // animation would restart and the log fill up.
    if (levelHighlighted) return;
    levelHighlighted = true;
    Log::Info("Level Highlighted: " + Level_EnumName(level));
    if (auto* animation = GetComponentInChildren<ScaleAnimation>()) animation->CrossFade("ScaleUp");
    if (Menu) Menu->SetActive(true);
    const bool open = IsLevelUnlocked(level);
    if (MineButton) MineButton->interactable = open;
    if (LockImage) LockImage->SetActive(!open);
}

void LevelSelectCollider::UnHighlightLevel() {
    levelHighlighted = false;
    Log::Info("Level UnHighlighted: " + Level_EnumName(level));
    if (auto* animation = GetComponentInChildren<ScaleAnimation>()) animation->CrossFade("ScaleDown");
    if (Menu) Menu->SetActive(false);
}

}  // namespace lodestar
