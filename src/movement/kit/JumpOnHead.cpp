/*
 * Turns a trigger contact into a stomp on the enemy found on the parent object at start. A contact
 * without a hit box does nothing; otherwise this trigger's own collider goes along, so that the
 * enemy can switch it off.
 */
#include "movement/kit/JumpOnHead.h"

#include "movement/IEnemy.h"
#include "movement/kit/HitBox.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace lodestar {

IEnemy* JumpOnHead::Enemy() const { return dynamic_cast<IEnemy*>(me.get()); }

void JumpOnHead::Start() {
    if (Transform* parent = transform()->parent()) me = dynamic_cast<Component*>(FindEnemy(*parent->gameObject()));
}

void JumpOnHead::OnTriggerEnter(Collider& other) {
    IEnemy* enemy = Enemy();
    HitBox* hitBox = other.GetComponent<HitBox>();
    Collider* own = GetComponent<Collider>();
    if (enemy == nullptr || hitBox == nullptr || own == nullptr) return;
    enemy->KillFromAbove(*hitBox, *own);
}

}  // namespace lodestar
