#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/ContactPoint.h"
#include "platform/physics/RaycastHit.h"

#include <box2d/box2d.h>

#include <array>
#include <compare>
#include <cstdint>
#include <tuple>
#include <vector>

namespace lodestar {

class Collider;
class GameObject;
class Joint;
class Rigidbody;
class Transform;

// The engine's physics: one Box2D world in the x-y plane. It installs itself into the current engine the
// first time anything needs it. Each fixed step it brings bodies up to date with moved transforms, steps
// Box2D, writes dynamic bodies back to their transforms, then finds trigger overlaps itself (Box2D pairs
// no two non-dynamic bodies, and a character moved by its transform has none) and delivers trigger and
// collision callbacks. Layers, masks and the collision matrix are ours: Box2D's filter bits are 16 wide.
//
// Contacts: a trigger pair is any trigger overlapping any collider (bodies or none) on layers that collide;
// each cell of a tile layer pairs on its own. Enter comes once, stay every step while they overlap (the
// entering step too), exit once: also when either side is disabled, deactivated or destroyed, at once
// then. Callbacks reach every live component (enabled or not) of the collider's object and of its body's
// object, never an object that is inactive or on its way out. They run after the Box2D step, so they may
// destroy objects, switch colliders or run queries.
class PhysicsWorld : public EngineSystem,
                     private b2ContactFilter,
                     private b2ContactListener,
                     private b2DestructionListener {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current engine's world, added to it on first use.
    static PhysicsWorld& Instance();

    void FixedStep() override;

    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& g);
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;

    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                 int layerMask);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       int layerMask);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                    float maxDistance, int layerMask);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask);

    // For colliders, bodies and joints.
    b2World& world() { return world_; }
    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    void ColliderChanged(Collider* collider);
    void AddRigidbody(Rigidbody* body);
    void RemoveRigidbody(Rigidbody* body);
    void AddJoint(Joint* joint);
    void RemoveJoint(Joint* joint);
    void JointChanged() { syncDirty_ = true; }
    // How many times a query or step brought a collider up to date with its transform; what a move
    // costs the next query, for tests and benchmarks.
    uint64_t shapeSyncs() const { return shapeSyncs_; }
    // Rises whenever a Rigidbody comes or goes, so colliders look their body up again.
    uint64_t attachEpoch() const { return attachEpoch_; }
    b2Body* CreateStaticBody(const Vector2& position, float angle);
    void DestroyBody(b2Body* body);
    void DestroyFixture(b2Fixture* fixture);
    // Teleports a static or kinematic body and wakes what it touched or now overlaps.
    void MoveBody(b2Body* body, const b2Vec2& position, float angle);
    b2Fixture* CreateFixture(b2Body* body, const ColliderShape& localShape, bool trigger, Collider* owner);
    // Re-runs the layer matrix on every contact, after a layer or the matrix changed.
    void RefilterAll();

    // The angle about z of a rotation, in radians, as the plane sees it.
    static float PlaneAngle(const Quaternion& rotation);
    static Collider* ColliderOf(const b2Fixture* fixture);

private:
    struct PairKey {
        uint64_t a = 0;  // the colliders' creation sequences
        int64_t cellA = -1;  // a tile layer's cell, row and column packed; -1 for other colliders
        uint64_t b = 0;
        int64_t cellB = -1;
        auto operator<=>(const PairKey&) const = default;
    };
    struct Pair {
        PairKey key;
        Collider* a = nullptr;
        Collider* b = nullptr;
        // The objects of the bodies the colliders belong to, when those are other objects: they hear too.
        Ref<GameObject> bodyObjectA;
        Ref<GameObject> bodyObjectB;
        bool entered = false;
        // Collisions, seen from a: b's velocity minus a's as the contact began (as it ended, for an exit);
        // the normal from a to b.
        Vector2 relativeVelocity;
        Vector2 normal;
        std::vector<Vector2> points;
    };
    enum class Callback { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };
    struct PendingCallback {
        Callback kind;
        Pair pair;
    };

    // b2ContactFilter, b2ContactListener, b2DestructionListener
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    // Where a fixture sorts among equally near hits: by collider, then cell.
    static std::tuple<uint64_t, int, int> HitOrder(const b2Fixture* fixture);
    bool LayersCollide(int layer1, int layer2) const;
    void BeforeRemovingProxies();
    bool Hittable(const b2Fixture* fixture, int layerMask) const;
    Pair MakePair(const b2Fixture* fixtureA, const b2Fixture* fixtureB) const;
    void FillHit(const b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float distance, float z,
                 RaycastHit& hit) const;

    void EnsureSynced();
    void SyncAll();
    void SyncMoved();
    void SyncRigidbody(Rigidbody* body);
    void SyncJoint(Joint* joint);
    void RemoveDead();
    void RefreshLayers();
    void StartMoves(float dt);
    void WriteBack();

    std::vector<Pair> FindTriggerPairs();
    std::vector<Pair> FindCollisionPairs();
    void DeliverContacts();
    void DropPairsOf(const Collider* collider);
    // An exit of the pair, with the velocities of its bodies now.
    PendingCallback Exit(Callback kind, Pair pair) const;

    void FlushCallbacks();
    void Send(Callback kind, const Pair& pair);

    b2World world_;
    b2Body* ground_ = nullptr;  // the other end of a joint without a connected body
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers_ = true;
    std::array<uint32_t, 32> ignoredLayers_{};  // bit m of entry n: layers n and m do not collide

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> rigidbodies_;
    std::vector<Joint*> joints_;
    uint64_t attachEpoch_ = 1;
    uint64_t shapeSyncs_ = 0;
    // Kept between queries for their room: what moved, and what that brought along.
    std::vector<Ref<Transform>> moved_;
    std::vector<Rigidbody*> movedBodies_;
    std::vector<Collider*> movedColliders_;
    std::vector<const Transform*> walk_;
    int bufferedProxies_ = 0;  // fixtures made or moved since Box2D last paired them
    bool syncDirty_ = true;

    std::vector<Pair> triggerPairs_;    // overlapping now, sorted by key
    std::vector<Pair> collisionPairs_;  // touching now, sorted by key
    std::vector<Pair> begun_;           // contacts Box2D began during this step
    std::vector<PendingCallback> queued_;  // callbacks waiting for the current delivery to finish
    bool delivering_ = false;
};

}  // namespace lodestar
