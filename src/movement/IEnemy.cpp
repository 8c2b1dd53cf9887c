#include "movement/IEnemy.h"

#include "platform/core/GameObject.h"

namespace lodestar {

Component* FindEnemy(const GameObject& object) {
    for (const auto& component : object.components())
        if (dynamic_cast<IEnemy*>(component.get()) != nullptr) return component.get();
    return nullptr;
}

}  // namespace lodestar
