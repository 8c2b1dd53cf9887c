#pragma once

#include "platform/core/Bounds.h"
#include "platform/core/Component.h"

namespace lodestar {

class Rigidbody;

// Base of every collider. An object without a Rigidbody has its colliders on a static body that follows
// its transform; with one, on that body.
class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // World-space box around the collider.
    virtual Bounds bounds() const = 0;
    // The Rigidbody on this object or a parent, or none.
    Rigidbody* attachedRigidbody() const;

protected:
    bool isTrigger_ = false;
};

}  // namespace lodestar
