#pragma once

namespace lodestar {

class Collider;
class GameObject;
class HitBox;

// What the controller kit's enemies answer to; found among the components of an enemy's object.
class IEnemy {
public:
    virtual ~IEnemy() = default;
    virtual void Kill() = 0;
    // Knocked from underneath (a brick hit from below); force is the blow's strength.
    virtual void KillFromBelow(float force) = 0;
    // Stomped: other is the stomper's hit box, me the enemy's own collider that was touched.
    virtual void KillFromAbove(HitBox& other, Collider& me) = 0;
};

// The first component of the object that is an enemy, or none.
IEnemy* FindEnemy(const GameObject& object);

}  // namespace lodestar
