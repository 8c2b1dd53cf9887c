#pragma once

#include "platform/core/Bounds.h"
#include "platform/core/Component.h"
#include "platform/physics/ColliderShape.h"

#include <cstdint>
#include <vector>

class b2Body;
class b2Fixture;

namespace lodestar {

class PhysicsWorld;
class Rigidbody;

// Base of every collider. While enabled on an active object it is in the current engine's physics world.
// Its shape sits on the body of the nearest enabled Rigidbody on its own object or a parent (so a child's
// colliders make one compound body with it); without one, on a static body of its own that follows the
// transform. An object moved by game code that may be parented under a body (the character riding a rope
// or a falling platform) needs a kinematic Rigidbody of its own to keep its colliders its own.
class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // World-space box around the collider.
    virtual Bounds bounds() const = 0;
    // The Rigidbody on this object or a parent, or none.
    Rigidbody* attachedRigidbody() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The collider's one shape in world space; false when it has none (a zero size).
    virtual bool WorldShape(ColliderShape& /*shape*/) const { return false; }
    // Puts the collider's fixtures where its object is now (called by the world before steps and queries).
    virtual void SyncShape(PhysicsWorld& world);
    // Takes every fixture and body of the collider out of the world.
    virtual void ReleaseShape(PhysicsWorld& world);
    // The cell of a tile layer's fixture; -1, -1 for every other collider.
    virtual void CellOf(const b2Fixture& fixture, int& row, int& column) const;
    virtual void CollectFixtures(std::vector<b2Fixture*>& out) const;
    // Makes Box2D run the layer matrix again on the collider's contacts (its layer changed).
    virtual void Refilter(PhysicsWorld& world);
    // Tells the world that the shape changed, so it is rebuilt at once.
    void ShapeChanged();
    PhysicsWorld* world() const { return world_; }

    bool isTrigger_ = false;

private:
    friend class PhysicsWorld;

    void DestroyFixture();
    Rigidbody* FindAttachment(PhysicsWorld& world);

    PhysicsWorld* world_ = nullptr;   // while registered
    Rigidbody* rigidbody_ = nullptr;  // body the fixture is on; none means ownBody_
    Rigidbody* attachment_ = nullptr; // body the fixture belongs on, as last looked up
    b2Body* ownBody_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    ColliderShape builtShape_;        // fixture_'s shape in its body's frame
    int builtLayer_ = -1;
    uintptr_t parentChain_ = 0;       // the ancestors when the attachment was last looked up
    uint64_t attachEpoch_ = 0;
};

}  // namespace lodestar
