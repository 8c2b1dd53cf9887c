/*
 * Copies the component's settings into a shared revealer record each frame, for the fog's worker
 * to read. BufferLock guards the record, so a pass never sees it half written.
 */
#include "mine/FOWRevealer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <mutex>

namespace lodestar {

void FOWRevealer::Awake() {
    mTrans = transform();
    mRevealer = FOWSystem::CreateRevealer();
}

void FOWRevealer::LateUpdate() {
    if (mRevealer == nullptr) return;
    std::lock_guard lock(FOWSystem::BufferLock());
    if (!isActive) {
        mRevealer->isActive = false;
        mRevealer->cachedBuffer.reset();
        return;
    }
    // Only OnlyOnce keeps its cached square between frames.
    if (lineOfSightCheck != FOWSystem::LOSChecks::OnlyOnce) mRevealer->cachedBuffer.reset();
    mRevealer->pos = mTrans->position();
    mRevealer->inner = range.x;
    mRevealer->outer = range.y;
    mRevealer->los = lineOfSightCheck;
    mRevealer->isActive = true;
}

void FOWRevealer::OnDisable() {
    if (mRevealer == nullptr) return;
    std::lock_guard lock(FOWSystem::BufferLock());
    mRevealer->isActive = false;
}

void FOWRevealer::OnDestroy() {
    if (mRevealer == nullptr) return;
    // The record is only queued for removal; shared ownership keeps it alive until the fog has
    // dropped it.
    FOWSystem::DeleteRevealer(mRevealer);
    mRevealer = nullptr;
}

void FOWRevealer::Rebuild() {
    if (mRevealer == nullptr) return;
    std::lock_guard lock(FOWSystem::BufferLock());
    mRevealer->cachedBuffer.reset();
}

}  // namespace lodestar
