#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

#include <vector>

namespace lodestar {

class GameObject;

// Dresses the level's sky for the world being played: its sky picture, its background planet, and
// the sky decoration moved over the mine's start.
class CameraSkyBoxSelector : public Component {
public:
    // Indexed by Level_Enum.
    std::vector<Sprite> skyboxMats;
    // Indexed by Level_Enum; an entry may be none.
    std::vector<Ref<GameObject>> bkgPlanets;
    Ref<GameObject> skyDecor;

    void Start() override;
};

}  // namespace lodestar
