#pragma once

#include "game/Level_Enum.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace lodestar {

class Button;
class GameObject;

// One world's marker on the level select. The camera highlights the marker at the centre of the
// screen: it grows (its ScaleAnimation, on it or below it, plays "ScaleUp"), and its menu opens with
// the mine button, locked while the world is closed.
class LevelSelectCollider : public Component {
public:
    Level_Enum level = Meteor;
    Ref<GameObject> Menu;
    Ref<GameObject> LockImage;
    Ref<Button> MineButton;
    // Shown on a cleared world.
    Ref<GameObject> Flag;
    bool levelHighlighted = false;

    void Start() override;

    void HighlightLevel();
    void UnHighlightLevel();

    // The world-progression rule of the current slot: Meteor is always open, world n from 1 to 5 once
    // every world before it is cleared, nothing else.
    static bool IsLevelUnlocked(int level);
};

}  // namespace lodestar
