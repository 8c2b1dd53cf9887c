/*
 * Switches a group of renderers by asking the fog whether the object's position is visible. The
 * collected list is reused until mUpdate asks for a new one.
 */
#include "mine/FOWRenderers.h"

#include "mine/FOWSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace lodestar {

void FOWRenderers::Awake() { mTrans = transform(); }

void FOWRenderers::LateUpdate() {
    if (!(Time::time() > mNextUpdate)) return;
    // Spread at random, so many hidden objects do not all check in the same frame.
    mNextUpdate = Time::time() + 0.075f + Random::value() * 0.05f;
    FOWSystem* fog = FOWSystem::instance.get();
    if (fog == nullptr) {
        // Without a fog system the component turns itself off and leaves the renderers as they
        // are.
        SetEnabled(false);
        return;
    }
    if (mUpdate) {
        mRenderers.clear();
        for (Renderable* r : gameObject()->GetComponentsInChildren<Renderable>(true)) mRenderers.emplace_back(r);
    }
    bool visible = fog->IsVisible(mTrans->position());
    if (!mUpdate && visible == mIsVisible) return;
    mIsVisible = visible;
    // Cleared before the loop, because a renderer found destroyed sets it again and forces a fresh
    // collection at the next LateUpdate.
    mUpdate = false;
    for (const Ref<Renderable>& r : mRenderers) {
        if (!r) {
            mUpdate = true;
            mNextUpdate = 0.0f;
            continue;
        }
        r->SetEnabled(visible);
    }
}

}  // namespace lodestar
