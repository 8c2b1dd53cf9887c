#pragma once

namespace lodestar {

// What the controller kit's enemies answer to; found among the components of an enemy's object.
class IEnemy {
public:
    virtual ~IEnemy() = default;
    virtual void Kill() = 0;
    virtual void KillFromBelow() = 0;
    virtual void KillFromAbove() = 0;
};

}  // namespace lodestar
