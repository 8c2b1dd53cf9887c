#pragma once

#include "mine/FOWSystem.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace lodestar {

// Publishes the fog's textures, its colours and the mapping of the horizontal x-z plane under the
// global shader names "_Unexplored", "_Explored", "_Params", "_FogTex0" and "_FogTex1".
class FOWUpdater : public Component {
public:
    Color unexploredColor{0.05f, 0.05f, 0.05f, 1.0f};
    Color exploredColor{0.2f, 0.2f, 0.2f, 1.0f};
    Ref<FOWSystem> mFog;

    // The fog the display components follow: the instance, else the first in the scenes; none without one.
    static FOWSystem* FindFog();

    void LateUpdate() override;
};

}  // namespace lodestar
