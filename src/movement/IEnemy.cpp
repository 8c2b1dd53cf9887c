/*
 * Tries a runtime cast to IEnemy on the components in stored order, stopping at the first success.
 */
#include "movement/IEnemy.h"

#include "platform/core/GameObject.h"

namespace lodestar {

IEnemy* FindEnemy(const GameObject& object) {
    for (const auto& component : object.components())
        if (auto* enemy = dynamic_cast<IEnemy*>(component.get())) return enemy;
    return nullptr;
}

}  // namespace lodestar
