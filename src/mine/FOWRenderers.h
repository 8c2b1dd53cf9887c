#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderable.h"

#include <vector>

namespace lodestar {

class Transform;

// Hides its object's renderers (and its children's) while the object stands in fog, checking every
// 0.075 to 0.125 seconds.
class FOWRenderers : public Component {
public:
    Transform* mTrans = nullptr;
    std::vector<Ref<Renderable>> mRenderers;
    float mNextUpdate = 0.0f;
    bool mIsVisible = true;
    // Collect the renderers again at the next check.
    bool mUpdate = true;

    void Rebuild() { mUpdate = true; }
    bool isVisible() const { return mIsVisible; }

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace lodestar
