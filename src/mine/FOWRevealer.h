#pragma once

#include "mine/FOWSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Vector2.h"

#include <memory>

namespace lodestar {

class Transform;

// Lights the fog around its object: the flashlight on the character, the prospector bot. Its revealer
// joins the fog's list at the next recomputation and leaves it at the one after its object is destroyed.
class FOWRevealer : public Component {
public:
    Transform* mTrans = nullptr;
    // (inner, outer) range in world units.
    Vector2 range{2.0f, 30.0f};
    FOWSystem::LOSChecks lineOfSightCheck = FOWSystem::LOSChecks::None;
    bool isActive = true;
    std::shared_ptr<FOWSystem::Revealer> mRevealer;

    // Drops the cached line-of-sight square, so the next recomputation makes it again.
    void Rebuild();

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace lodestar
