#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace lodestar {

// The rule of the managers that outlive scene loads: the first instance moves to the persistent
// scene and is remembered in `kept`; a later copy (its scene was entered again) destroys its own
// object at once. True for the instance that is kept.
template <class T>
bool KeepAcrossScenes(Ref<T>& kept, T* self) {
    if (!kept) {
        Object::DontDestroyOnLoad(self->gameObject());
        kept = self;
        return true;
    }
    if (kept.get() != self) {
        Object::Destroy(self->gameObject());
        return false;
    }
    return true;
}

}  // namespace lodestar
