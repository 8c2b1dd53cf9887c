#pragma once

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeName.h"

namespace lodestar {

// Base of the scene managers: one static access point per manager type. The cache is a weak
// reference, so a manager destroyed with its scene is looked up afresh; nothing is ever created here.
template <class T>
class Singleton : public Component {
public:
    static T* Instance() {
        if (!instance_) instance_ = Object::FindObjectOfType<T>();
        if (!instance_)
            Log::Warning("An instance of " + TypeName<T>() + " is needed in the scene, but there is none.");
        return instance_.get();
    }

private:
    static inline Ref<T> instance_;
};

}  // namespace lodestar
