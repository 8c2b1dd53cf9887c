/*
 * Keeps a Box2D world in step with the engine's colliders, rigidbodies and joints, and answers
 * ray, sweep and overlap queries from it. Between steps the transforms lead: EnsureSynced pushes
 * moved ones into their bodies before a query or a step, and WriteBack copies the simulated result
 * the other way afterwards. Box2D's contact callback merely records impacts in begun_; after the
 * step the touching and overlapping pairs, sorted by key, are merged with those of the step before
 * to find what was entered and left. The resulting callbacks pass through one queue, so game code
 * run from it may add or remove colliders while it is being worked off.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

namespace lodestar {

namespace {
// Solver passes handed to world_.Step: more of them make stacks and joints stiffer and each step
// slower.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D needs a finite ray; nothing in a mine is this far away.
constexpr float kLongestRay = 10000.0f;
// A hit this little beyond the maximum distance still counts as at it, so float rounding cannot lose a
// hit that lies exactly at the end of the ray.
constexpr float kEndTolerance = 1e-4f;
// Shapes must overlap by more than this to make a trigger pair; shapes that merely touch do not.
constexpr float kTriggerSlop = 1e-4f;
// CreateFixture gives this to all fixtures. Box2D mixes two frictions as the root of their
// product, so any two of them meet at sqrt(0.6 * 0.6) = 0.6.
constexpr float kFriction = 0.6f;
// Box2D lists every new or moved fixture until the next step and searches that list whenever one is
// removed, which makes painting a whole mine and then digging in it before a step quadratic. Past this
// many, the list is worked off first.
constexpr int kMostBufferedProxies = 128;

// Callers test this before shifting by a layer or indexing ignoredLayers_; a shift of a 32-bit
// value by 32 or more, or by a negative count, is undefined.
bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

// Compared without a tolerance on purpose: the synced values are copies of what the transform
// returned, so any difference at all means something has written to it since.
bool SameExact(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool SameExact(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// Collects candidates, not hits: Box2D's tree stores slightly enlarged boxes, so callers must
// still test the real shapes. Returning true keeps the search going.
struct FixtureGatherer : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
};

// Wakes the owner of each fixture whose box meets the searched one; an extra body woken this way
// just falls asleep again.
struct BodyWaker : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        fixture->GetBody()->SetAwake(true);
        return true;
    }
};

// Unit direction in the plane, or false for a zero or broken one.
bool PlaneDirection(const Vector3& direction, b2Vec2& out) {
    // The z part is dropped before measuring: (3, 4, 12) has length 5 here and gives (0.6, 0.8),
    // while (0, 0, 1) has length 0 and is refused.
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // Written as a negated comparison so that NaN fails too; the finite test catches squares that
    // overflowed.
    if (!(length > 0.0f) || !std::isfinite(length)) return false;
    out.Set(direction.x / length, direction.y / length);
    return true;
}

// A destroyed object hears nothing more. Its children do until its OnDestroy at the end of the frame,
// which may let go of them (the character riding a destroyed platform lives on).
bool Listening(const GameObject* go) { return go != nullptr && go->alive() && go->activeInHierarchy(); }

// z is not checked because it takes no part in the search; the casts merely copy it into the hit
// point.
bool FiniteOrigin(const Vector3& origin) { return std::isfinite(origin.x) && std::isfinite(origin.y); }

}  // namespace

// The world is its own contact filter, contact listener and destruction listener, so Box2D calls
// back into ShouldCollide, BeginContact and SayGoodbye below.
PhysicsWorld::PhysicsWorld() : world_(b2Vec2(0.0f, -9.81f)) {
    world_.SetContactFilter(this);
    world_.SetContactListener(this);
    world_.SetDestructionListener(this);
    b2BodyDef def;
    // A static body at the origin without fixtures. Box2D joints need two bodies, and this is the
    // second one for joints that are connected to nothing.
    ground_ = world_.CreateBody(&def);
    // Queries and steps bring up to date only what moved since the last one.
    Engine::Current().TrackMoves();
}

PhysicsWorld::~PhysicsWorld() {
    // Objects normally go first; anything still registered forgets this world.
    for (Collider* c : colliders_) {
        // Just the pointers are cleared here; the Box2D objects behind them are freed together
        // with world_, and these components may outlive it.
        c->world_ = nullptr;
        c->fixture_ = nullptr;
        c->ownBody_ = nullptr;
        c->rigidbody_ = nullptr;
    }
    for (Rigidbody* rb : rigidbodies_) {
        rb->world_ = nullptr;
        rb->body_ = nullptr;
    }
    for (Joint* j : joints_) {
        j->world_ = nullptr;
        j->joint_ = nullptr;
    }
}

// Made on first use and handed to the current engine, which holds it from then on; a different
// current engine gets a world of its own.
PhysicsWorld& PhysicsWorld::Instance() {
    Engine& engine = Engine::Current();
    if (auto* world = engine.Get<PhysicsWorld>()) return *world;
    return *engine.Add(std::make_unique<PhysicsWorld>());
}

// Returns radians. A quarter turn about z has z = w = 0.7071, so the x axis lands on (0, 1) and
// atan2 gives pi/2. A 60 degree turn about y shortens the axis to (0.5, 0) but leaves the angle 0.
float PhysicsWorld::PlaneAngle(const Quaternion& q) {
    // Where the rotation takes the x axis, written out: this runs for every collider on every sync.
    const float rightX = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float rightY = 2.0f * (q.x * q.y + q.w * q.z);
    // The squared length of the x axis as seen in the plane. Below a length of 1e-4 its direction
    // would be mostly rounding noise.
    if (rightX * rightX + rightY * rightY > 1e-8f) return std::atan2(rightY, rightX);
    // Turned edge-on about y: the up axis still shows the turn about z.
    const float upX = 2.0f * (q.x * q.y - q.w * q.z);
    const float upY = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    // A turn by t about z takes the up axis to (-sin t, cos t), hence the minus sign on x.
    return std::atan2(-upX, upY);
}

// Breaks ties between hits at equal distance by age of the collider, then by cell, so the winner
// does not depend on the order in which Box2D walks its tree. The fixture must have a collider;
// the casts make sure of it with Hittable.
std::tuple<uint64_t, int, int> PhysicsWorld::HitOrder(const b2Fixture* fixture) {
    const Collider* c = ColliderOf(fixture);
    int row = -1, column = -1;
    c->CellOf(*fixture, row, column);
    return {c->creationSequence(), row, column};
}

// Reads back the pointer CreateFixture stored, or null if none was. The const_cast is there
// because GetUserData is not a const method.
Collider* PhysicsWorld::ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// ---- settings ----

void PhysicsWorld::SetGravity(const Vector3& g) {
    // The whole vector is kept, while the simulation uses x and y alone.
    gravity_ = g;
    world_.SetGravity(b2Vec2(g.x, g.y));
    // Resting bodies would otherwise hang in the air under the new gravity.
    for (b2Body* body = world_.GetBodyList(); body != nullptr; body = body->GetNext()) body->SetAwake(true);
}

// The table is kept symmetric, because lookups read one row: ignoring 3 and 5 sets bit 5 in row 3
// and bit 3 in row 5. Giving the same layer twice sets its own bit in its own row.
void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Log::Error(fmt::format("Physics::IgnoreLayerCollision: layers {} and {} must be 0 to 31", layer1, layer2));
        return;
    }
    if (ignore) {
        ignoredLayers_[layer1] |= 1u << layer2;
        ignoredLayers_[layer2] |= 1u << layer1;
    } else {
        ignoredLayers_[layer1] &= ~(1u << layer2);
        ignoredLayers_[layer2] &= ~(1u << layer1);
    }
    // Box2D keeps its verdict on a contact it already holds, so without this a changed rule would
    // reach new contacts only.
    RefilterAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    return (ignoredLayers_[layer1] & (1u << layer2)) != 0;
}

// Not the plain opposite of GetIgnoreLayerCollision: both answer false for a layer outside 0 to
// 31, so an object on such a layer collides with nothing.
bool PhysicsWorld::LayersCollide(int layer1, int layer2) const {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    return (ignoredLayers_[layer1] & (1u << layer2)) == 0;
}

void PhysicsWorld::RefilterAll() {
    // Every contact has a non-tile side, so refiltering those fixtures reaches every contact.
    for (Collider* c : colliders_)
        if (c->fixture_ != nullptr) c->fixture_->Refilter();
}

// ---- Box2D callbacks ----

bool PhysicsWorld::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    // Triggers are found by our own overlap pass; Box2D only does the solid contacts.
    if (fixtureA->IsSensor() || fixtureB->IsSensor()) return false;
    const Collider* a = ColliderOf(fixtureA);
    const Collider* b = ColliderOf(fixtureB);
    if (a == nullptr || b == nullptr) return false;
    // The layers are read from the objects at this moment; RefreshLayers makes Box2D ask again
    // after one has changed.
    return LayersCollide(a->gameObject()->layer, b->gameObject()->layer);
}

// Runs inside world_.Step, where Box2D is locked and bodies must not be made or destroyed, so the
// impact is recorded and no game code is called. The velocities are those from before the solver
// answers this contact, which is what an enter callback wants to report.
void PhysicsWorld::BeginContact(b2Contact* contact) {
    const b2Fixture* fixtureA = contact->GetFixtureA();
    const b2Fixture* fixtureB = contact->GetFixtureB();
    if (ColliderOf(fixtureA) == nullptr || ColliderOf(fixtureB) == nullptr) return;
    Pair pair = MakePair(fixtureA, fixtureB);
    // MakePair may have put the sides the other way round than Box2D has them. Velocity and normal
    // must then be flipped, so that they run from pair.a to pair.b: a normal of (0, 1) becomes (0,
    // -1).
    const bool swapped = pair.a != ColliderOf(fixtureA);
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const int count = contact->GetManifold()->pointCount;
    // The point matters because a spinning body moves at a different speed at each of its points.
    // Without contact points the first body's centre of mass has to do.
    b2Vec2 at = count > 0 ? manifold.points[0] : fixtureA->GetBody()->GetWorldCenter();
    b2Vec2 relative = fixtureB->GetBody()->GetLinearVelocityFromWorldPoint(at) -
                      fixtureA->GetBody()->GetLinearVelocityFromWorldPoint(at);
    b2Vec2 normal = manifold.normal;
    if (swapped) {
        relative = -relative;
        normal = -normal;
    }
    pair.relativeVelocity = {relative.x, relative.y};
    pair.normal = {normal.x, normal.y};
    for (int i = 0; i < count; ++i) pair.points.emplace_back(manifold.points[i].x, manifold.points[i].y);
    begun_.push_back(std::move(pair));
}

// Box2D calls this for a joint that goes down with one of its bodies, not for one destroyed
// directly. The pointer would dangle otherwise, and the dirty flag has SyncJoint build the joint
// again if both bodies are there.
void PhysicsWorld::SayGoodbye(b2Joint* joint) {
    if (auto* j = reinterpret_cast<Joint*>(joint->GetUserData().pointer)) j->joint_ = nullptr;
    syncDirty_ = true;
}

void PhysicsWorld::SayGoodbye(b2Fixture* fixture) {
    Collider* c = ColliderOf(fixture);
    // Cleared only if it is this very fixture, so a pointer to another, living one survives.
    if (c != nullptr && c->fixture_ == fixture) c->fixture_ = nullptr;
}

// ---- bodies and fixtures ----

b2Body* PhysicsWorld::CreateStaticBody(const Vector2& position, float angle) {
    // No user data is set on the body: a collider is found through its fixtures, by way of
    // ColliderOf.
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(position.x, position.y);
    def.angle = angle;
    return world_.CreateBody(&def);
}

void PhysicsWorld::BeforeRemovingProxies() {
    // The count comes from CreateFixture and MoveBody and is not lowered by removals, so it is a
    // rough measure of Box2D's list. 128 passes; 129 has the list worked off.
    if (bufferedProxies_ <= kMostBufferedProxies) return;
    // What the next step would do first anyway: pair the new fixtures (no callbacks run in it).
    const_cast<b2ContactManager&>(world_.GetContactManager()).FindNewContacts();
    bufferedProxies_ = 0;
}

void PhysicsWorld::DestroyBody(b2Body* body) {
    if (body == nullptr) return;
    BeforeRemovingProxies();
    // Takes the body's fixtures and joints with it and reports each to SayGoodbye, which clears
    // the pointers to them.
    world_.DestroyBody(body);
}

// Unlike DestroyBody this brings no SayGoodbye, so the caller has to clear its own pointer to the
// fixture.
void PhysicsWorld::DestroyFixture(b2Fixture* fixture) {
    BeforeRemovingProxies();
    fixture->GetBody()->DestroyFixture(fixture);
}

// Wakes the bodies at both ends of the move: those touching it now, read before the contacts go
// stale, and those near where it arrives. A sleeping crate would otherwise hang in the air when
// its platform is taken away.
void PhysicsWorld::MoveBody(b2Body* body, const b2Vec2& position, float angle) {
    for (b2ContactEdge* edge = body->GetContactList(); edge != nullptr; edge = edge->next)
        edge->other->SetAwake(true);
    // Also updates the fixtures' boxes, so the search below looks around the new place. Box 0 is
    // enough, since boxes and circles have just one.
    body->SetTransform(position, angle);
    BodyWaker waker;
    for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        // A trigger pushes nothing, so the bodies around it may sleep on.
        if (!f->IsSensor()) world_.QueryAABB(&waker, f->GetAABB(0));
        ++bufferedProxies_;
    }
}

b2Fixture* PhysicsWorld::CreateFixture(b2Body* body, const ColliderShape& local, bool trigger, Collider* owner) {
    // Box2D copies the shape inside body->CreateFixture, so these locals need to live no longer
    // than that call. The measures are already relative to the body.
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (local.kind == ColliderShape::Kind::Box) {
        box.SetAsBox(local.halfSize.x, local.halfSize.y, b2Vec2(local.center.x, local.center.y), local.angle);
        def.shape = &box;
    } else {
        circle.m_p.Set(local.center.x, local.center.y);
        circle.m_radius = local.radius;
        def.shape = &circle;
    }
    // Triggers add no mass, as a body's triggers do not make it heavier.
    def.density = trigger ? 0.0f : 1.0f;
    def.friction = kFriction;
    def.isSensor = trigger;
    // This is what ColliderOf reads, so the owner must outlive the fixture or destroy it first.
    def.userData.pointer = reinterpret_cast<uintptr_t>(owner);
    ++bufferedProxies_;
    return body->CreateFixture(&def);
}

// ---- registration ----

void PhysicsWorld::AddCollider(Collider* collider) {
    // Adding a collider twice would list it twice, and a single removal would then leave a stale
    // entry behind.
    if (collider->world_ == this) return;
    collider->world_ = this;
    // Noted now so that RefreshLayers does not take the first layer for a change.
    collider->builtLayer_ = collider->gameObject()->layer;
    colliders_.push_back(collider);
    // Its body must be where its transform is before the shape is placed on it.
    if (Rigidbody* rb = collider->FindAttachment(*this)) SyncRigidbody(rb);
    collider->SyncShape(*this);
}

// The order matters. The collider leaves the list, its exits are queued, its shape goes, and
// handlers run last, when it is fully out of the world and they may do as they like, even add it
// again.
void PhysicsWorld::RemoveCollider(Collider* collider) {
    auto it = std::find(colliders_.begin(), colliders_.end(), collider);
    if (it == colliders_.end()) return;
    colliders_.erase(it);
    // Exits are made while the collider still knows its body (their velocities, the body's object).
    DropPairsOf(collider);
    collider->ReleaseShape(*this);
    collider->world_ = nullptr;
    // If this removal came from within a callback, the call returns at once and the flush already
    // running sends the exits.
    FlushCallbacks();
}

void PhysicsWorld::ColliderChanged(Collider* collider) {
    if (collider->world_ != this) return;
    // As in AddCollider, the body comes first, because a transform moved since the last sync would
    // put the shape in the wrong place on it.
    if (Rigidbody* rb = collider->FindAttachment(*this)) SyncRigidbody(rb);
    collider->SyncShape(*this);
}

// Builds the body at its transform and hands over what was set before it existed: the pending
// velocity goes into the definition, the pending force and torque onto the finished body. A
// kinematic body gets none of these, and they are cleared either way.
void PhysicsWorld::AddRigidbody(Rigidbody* rb) {
    if (rb->world_ == this && rb->body_ != nullptr) return;
    rb->world_ = this;
    Transform* t = rb->transform();
    const Vector3 position = t->position();
    const Quaternion rotation = t->rotation();
    b2BodyDef def;
    def.type = rb->isKinematic_ ? b2_kinematicBody : b2_dynamicBody;
    def.position.Set(position.x, position.y);
    def.angle = PlaneAngle(rotation);
    if (!rb->isKinematic_) {
        def.linearVelocity.Set(rb->pendingVelocity_.x, rb->pendingVelocity_.y);
        def.angularVelocity = rb->pendingAngularVelocity_;
    }
    def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
    rb->body_ = world_.CreateBody(&def);
    // The synced values remember transform and body as they agree now. SyncRigidbody later
    // compares the transform with them to find moves by the game, WriteBack compares the body to
    // find moves by the simulation.
    rb->syncedPosition_ = position;
    rb->syncedRotation_ = rotation;
    rb->syncedBodyPosition_ = {position.x, position.y};
    rb->syncedAngle_ = def.angle;
    // These two belong together: WriteBack turns baseRotation_ by however far the body's angle has
    // come from baseAngle_.
    rb->baseRotation_ = rotation;
    rb->baseAngle_ = def.angle;
    rb->ApplySettings();
    if (!rb->isKinematic_) {
        // Box2D adds up forces until the next step, so one given before the body existed still
        // acts in its first step.
        rb->body_->ApplyForceToCenter(b2Vec2(rb->pendingForce_.x, rb->pendingForce_.y), true);
        rb->body_->ApplyTorque(rb->pendingTorque_, true);
    }
    rb->pendingVelocity_ = {};
    rb->pendingAngularVelocity_ = 0.0f;
    rb->pendingForce_ = {};
    rb->pendingTorque_ = 0.0f;
    rigidbodies_.push_back(rb);
    ++attachEpoch_;
    // The whole world has to be synced, as a joint may have been waiting for this body and
    // SyncMoved does not look at joints.
    syncDirty_ = true;
    // Its colliders move onto it now, so forces applied right away already see its mass and shape.
    for (Collider* c : rb->gameObject()->GetComponentsInChildren<Collider>())
        if (c->world_ == this && c->alive()) c->SyncShape(*this);
}

// Works in three stages: the colliders let go of the body, the body is destroyed, and then they
// are placed anew. Placing them earlier could attach them to the body that is about to go.
void PhysicsWorld::RemoveRigidbody(Rigidbody* rb) {
    auto it = std::find(rigidbodies_.begin(), rigidbodies_.end(), rb);
    if (it == rigidbodies_.end()) return;
    rigidbodies_.erase(it);
    // Remembered separately, because rigidbody_ is cleared below and would no longer tell which
    // colliders were on this body.
    std::vector<Collider*> moved;
    for (Collider* c : colliders_)
        if (c->rigidbody_ == rb) {
            c->DestroyFixture();
            c->rigidbody_ = nullptr;
            moved.push_back(c);
        }
    // Box2D takes the body's joints with it and says goodbye to each.
    DestroyBody(rb->body_);
    rb->body_ = nullptr;
    rb->world_ = nullptr;
    rb->moving_ = false;
    ++attachEpoch_;
    syncDirty_ = true;
    // The colliders stay in the world on whatever holds them now.
    for (Collider* c : moved)
        if (c->alive()) c->SyncShape(*this);
}

// Nothing is built yet: the bodies may not exist, so the dirty flag leaves the joint to SyncJoint
// at the next sync.
void PhysicsWorld::AddJoint(Joint* joint) {
    if (joint->world_ == this) return;
    joint->world_ = this;
    joints_.push_back(joint);
    syncDirty_ = true;
}

void PhysicsWorld::RemoveJoint(Joint* joint) {
    auto it = std::find(joints_.begin(), joints_.end(), joint);
    if (it == joints_.end()) return;
    joints_.erase(it);
    // A joint destroyed directly brings no SayGoodbye, so the pointer is cleared by hand after it.
    if (joint->joint_ != nullptr) world_.DestroyJoint(joint->joint_);
    joint->joint_ = nullptr;
    joint->world_ = nullptr;
}

// ---- keeping bodies where their transforms are ----

void PhysicsWorld::EnsureSynced() {
    // Taken even when the whole world is due: SyncAll covers these moves as well, and left in
    // place they would be walked again by the next query.
    Engine::Current().TakeMovedTransforms(moved_);
    if (syncDirty_)
        SyncAll();
    else if (!moved_.empty())
        SyncMoved();
}

void PhysicsWorld::SyncAll() {
    // Cleared before the work, so that anything marking the world dirty during it brings another
    // pass next time.
    syncDirty_ = false;
    // Bodies first: colliders and joints are placed relative to them.
    for (Rigidbody* rb : rigidbodies_)
        if (rb->alive()) SyncRigidbody(rb);
    for (Collider* c : colliders_)
        if (c->alive()) {
            c->SyncShape(*this);
            ++shapeSyncs_;
        }
    for (Joint* j : joints_)
        if (j->alive()) SyncJoint(j);
}

void PhysicsWorld::SyncMoved() {
    // Everything under a moved transform moved with it. Joints keep their anchors: only a changed
    // joint or body is rebuilt, and those mark the whole world.
    std::vector<Rigidbody*>& bodies = movedBodies_;
    std::vector<Collider*>& colliders = movedColliders_;
    std::vector<const Transform*>& stack = walk_;
    // The lists and the stack are members, so their memory is reused from one call to the next.
    bodies.clear();
    colliders.clear();
    for (const Ref<Transform>& root : moved_) {
        // A transform may have gone since it was noted; the stack then stays empty and the walk is
        // skipped. Each walk drains the stack, so roots do not mix.
        if (root) stack.push_back(root.get());
        while (!stack.empty()) {
            const Transform* t = stack.back();
            stack.pop_back();
            for (const auto& c : t->gameObject()->components()) {
                // The transform itself is neither, and skipping it spares a failed cast per object.
                if (c.get() == t || !c->alive()) continue;
                if (auto* collider = dynamic_cast<Collider*>(c.get()); collider != nullptr && collider->world_ == this)
                    colliders.push_back(collider);
                else if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb != nullptr && rb->world_ == this)
                    bodies.push_back(rb);
            }
            for (int i = 0; i < t->childCount(); ++i) stack.push_back(t->GetChild(i));
        }
    }
    // A child listed on its own as well as under its parent is brought up to date once; in creation
    // order, so fixtures are made in the same order on every run.
    auto once = [](auto& list) {
        std::sort(list.begin(), list.end(),
                  [](const Component* a, const Component* b) { return a->creationSequence() < b->creationSequence(); });
        // Removes equal neighbours only, which is why the sort has to come first.
        list.erase(std::unique(list.begin(), list.end()), list.end());
    };
    once(bodies);
    once(colliders);
    // Bodies first: colliders are placed relative to them.
    for (Rigidbody* rb : bodies) SyncRigidbody(rb);
    for (Collider* c : colliders) {
        c->SyncShape(*this);
        ++shapeSyncs_;
    }
}

// Compares the transform with what was last synced, not with the body, so a body the simulation
// moved is left alone and only a write from outside sends it elsewhere.
void PhysicsWorld::SyncRigidbody(Rigidbody* rb) {
    b2Body* body = rb->body_;
    if (body == nullptr) return;
    const Transform* t = rb->transform();
    const Vector3 position = t->position();
    const Quaternion rotation = t->rotation();
    const bool moved = !SameExact(position, rb->syncedPosition_);
    const bool turned = !SameExact(rotation, rb->syncedRotation_);
    if (!moved && !turned) return;
    // The game moved the transform: the body goes there (a teleport for a dynamic body, the way a
    // kinematic one follows its transform).
    const float angle = turned ? PlaneAngle(rotation) : body->GetAngle();
    // If just the position changed, the body keeps its own angle rather than one worked out again
    // from the quaternion, which could differ by rounding.
    MoveBody(body, b2Vec2(position.x, position.y), angle);
    // MoveBody wakes what is around solid fixtures; a body with triggers alone, or no fixtures,
    // would sleep on without this.
    body->SetAwake(true);
    rb->syncedPosition_ = position;
    rb->syncedRotation_ = rotation;
    rb->syncedBodyPosition_ = {position.x, position.y};
    rb->syncedAngle_ = angle;
    // A rotation set by the game, tilt included, becomes the new base for later turns in the
    // plane.
    if (turned) {
        rb->baseRotation_ = rotation;
        rb->baseAngle_ = angle;
    }
}

// Brings one joint up to date: finds its two bodies, drops a joint that no longer fits, and builds
// one if both bodies are ready. One that still fits is left alone and keeps its anchors.
void PhysicsWorld::SyncJoint(Joint* joint) {
    Rigidbody* own = nullptr;
    for (const auto& c : joint->gameObject()->components())
        if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb != nullptr && rb->alive()) {
            own = rb;
            break;
        }
    Rigidbody* other = joint->connectedBody_.get();
    b2Body* a = own != nullptr ? own->body_ : nullptr;
    // No other body has two meanings. If none was connected, the joint hangs on ground_; if one
    // was and has gone, b is null and no joint is made.
    b2Body* b = other != nullptr ? other->body_ : (joint->connected_ ? nullptr : ground_);
    // Box2D does not allow a joint from a body to itself.
    const bool ready = a != nullptr && b != nullptr && a != b;
    if (joint->joint_ != nullptr &&
        (!ready || joint->changed_ || joint->joint_->GetBodyA() != a || joint->joint_->GetBodyB() != b)) {
        world_.DestroyJoint(joint->joint_);
        joint->joint_ = nullptr;
    }
    if (own == nullptr && !joint->warnedNoBody_) {
        // Said once per joint, as this runs again at each full sync.
        joint->warnedNoBody_ = true;
        Log::Warning("The joint on " + joint->gameObject()->name + " needs a Rigidbody on its object");
    }
    if (!ready || joint->joint_ != nullptr) return;
    // Both anchors are worked out in world space and go to Build that way.
    const Vector3 anchorA = own->transform()->TransformPoint(joint->anchor_);
    Vector3 anchorB;
    if (joint->autoConfigureConnectedAnchor_) {
        anchorB = anchorA;
        // The worked-out anchor is stored in the other object's own space. With anchorA at (5, 2)
        // and an unturned, unscaled other object at (3, 2), it becomes (2, 0). On ground_ it stays
        // in world space.
        joint->connectedAnchor_ = other != nullptr ? other->transform()->InverseTransformPoint(anchorA) : anchorA;
    } else {
        anchorB = other != nullptr ? other->transform()->TransformPoint(joint->connectedAnchor_)
                                   : joint->connectedAnchor_;
    }
    joint->joint_ = joint->Build(world_, a, b, Vector2(anchorA), Vector2(anchorB));
    // Lets SayGoodbye find the component when Box2D removes the joint by itself.
    joint->joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(joint);
    joint->changed_ = false;
}

void PhysicsWorld::RemoveDead() {
    // Destroyed objects leave the simulation at once, not at the end of the frame. Copies: removing one
    // may deliver exits whose handlers change the lists.
    auto anyDead = [](const auto& list) {
        return std::any_of(list.begin(), list.end(), [](const auto* x) { return !x->alive(); });
    };
    // Colliders leave before rigidbodies, so their exits can still read the velocity of a body
    // that died along with them. Testing first saves copying the lists when nothing is dead, as
    // removal changes the list itself.
    if (anyDead(colliders_))
        for (Collider* c : std::vector<Collider*>(colliders_))
            if (!c->alive()) RemoveCollider(c);
    if (anyDead(rigidbodies_))
        for (Rigidbody* rb : std::vector<Rigidbody*>(rigidbodies_))
            if (!rb->alive()) RemoveRigidbody(rb);
    if (anyDead(joints_))
        for (Joint* j : std::vector<Joint*>(joints_))
            if (!j->alive()) RemoveJoint(j);
}

void PhysicsWorld::RefreshLayers() {
    // Layers are plain fields on objects, so changes are looked for here.
    for (Collider* c : colliders_) {
        const int layer = c->gameObject()->layer;
        if (layer == c->builtLayer_) continue;
        c->builtLayer_ = layer;
        // Contacts that exist already keep the verdict of the old layer until their fixtures are
        // refiltered.
        c->Refilter(*this);
    }
}

// Must follow EnsureSynced, which may still put a body somewhere else, and come right before the
// step, which uses up the speed set here.
void PhysicsWorld::StartMoves(float dt) {
    for (Rigidbody* rb : rigidbodies_) {
        if (rb->body_ == nullptr || !rb->pendingMove_) continue;
        const b2Vec2 target(rb->pendingMove_->x, rb->pendingMove_->y);
        rb->pendingMove_.reset();
        if (rb->isKinematic_) {
            // The speed that covers the distance in exactly one step, so the body pushes what is
            // in its way instead of jumping through it. One unit with dt = 0.02 gives 50 units per
            // second.
            rb->body_->SetLinearVelocity((1.0f / dt) * (target - rb->body_->GetPosition()));
            rb->moving_ = true;
        } else {
            // A dynamic body is put at the target directly and keeps its angle and velocity.
            rb->body_->SetTransform(target, rb->body_->GetAngle());
            rb->body_->SetAwake(true);
        }
    }
}

void PhysicsWorld::WriteBack() {
    // Parents first: writing a parent drags its children's transforms, which their own bodies then put
    // back where the simulation has them.
    std::vector<std::pair<int, Rigidbody*>> order;
    for (Rigidbody* rb : rigidbodies_) {
        // A kinematic body that was not told to move follows its transform, so it has nothing to
        // write back.
        if (rb->body_ == nullptr || (rb->isKinematic_ && !rb->moving_)) continue;
        int depth = 0;
        for (const Transform* t = rb->transform()->parent(); t != nullptr; t = t->parent()) ++depth;
        order.emplace_back(depth, rb);
    }
    // Stable, so bodies at equal depth are written in the order of the list.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [depth, rb] : order) {
        b2Body* body = rb->body_;
        if (rb->moving_) {
            // The speed was meant for that one step; left on, the body would coast past its
            // target.
            body->SetLinearVelocity(b2Vec2_zero);
            rb->moving_ = false;
        }
        Transform* t = rb->transform();
        const b2Vec2 p = body->GetPosition();
        const float angle = body->GetAngle();
        const bool bodyMoved = p.x != rb->syncedBodyPosition_.x || p.y != rb->syncedBodyPosition_.y;
        // The turn is measured from the base. With baseAngle_ 0.2 and angle 0.7 the extra 0.5
        // radians, about 28.65 degrees about z, are put in front of baseRotation_, which keeps its
        // tilt.
        const bool bodyTurned = angle != rb->syncedAngle_;
        // True when an ancestor written earlier in this loop carried the transform along, though
        // the body itself may not have moved.
        const bool dragged =
            !SameExact(t->position(), rb->syncedPosition_) || !SameExact(t->rotation(), rb->syncedRotation_);
        if (!bodyMoved && !bodyTurned && !dragged) continue;
        // z is kept from the transform, since the simulation has no depth.
        Vector3 position = t->position();
        position.x = p.x;
        position.y = p.y;
        t->SetPosition(position);
        // The turn in the plane goes on top of whatever tilt out of it the transform has.
        if (bodyTurned || !SameExact(t->rotation(), rb->syncedRotation_))
            t->SetRotation(Quaternion::AngleAxis((angle - rb->baseAngle_) * Mathf::Rad2Deg, Vector3::forward()) *
                           rb->baseRotation_);
        // Read back instead of reusing what was set: under a parent the result can differ in the
        // last bits, and the exact comparison in SyncRigidbody would take that for a move by the
        // game.
        rb->syncedPosition_ = t->position();
        rb->syncedRotation_ = t->rotation();
        rb->syncedBodyPosition_ = {p.x, p.y};
        rb->syncedAngle_ = angle;
    }
}

void PhysicsWorld::FixedStep() {
    const float dt = Time::fixedDeltaTime();
    // Comes first because removal may run exit handlers, and whatever they move or change is then
    // picked up by the sync below.
    RemoveDead();
    RefreshLayers();
    EnsureSynced();
    StartMoves(dt);
    // Emptied right before the step, so that begun_ holds the impacts of this step alone.
    begun_.clear();
    world_.Step(dt, kVelocityIterations, kPositionIterations);
    // The step has worked off Box2D's list of new and moved fixtures.
    bufferedProxies_ = 0;
    WriteBack();
    // Last, so handlers see the transforms after the step and may change the world, which is no
    // longer locked.
    DeliverContacts();
}

// ---- queries ----

bool PhysicsWorld::Hittable(const b2Fixture* fixture, int layerMask) const {
    const Collider* c = ColliderOf(fixture);
    // A fixture can outlast its object's end until the next RemoveDead, so life and activity are
    // tested at the time of the query.
    if (c == nullptr || !c->alive() || !c->enabled()) return false;
    const GameObject* go = c->gameObject();
    if (!go->alive() || !go->activeInHierarchy() || !ValidLayer(go->layer)) return false;
    // Compared as unsigned bits so that layer 31, the sign bit, works too; a mask of -1 lets all
    // 32 layers through.
    if ((static_cast<uint32_t>(layerMask) & (1u << go->layer)) == 0) return false;
    return !fixture->IsSensor() || queriesHitTriggers_;
}

PhysicsWorld::Pair PhysicsWorld::MakePair(const b2Fixture* fixtureA, const b2Fixture* fixtureB) const {
    Pair pair;
    pair.a = ColliderOf(fixtureA);
    pair.b = ColliderOf(fixtureB);
    int rowA = -1, columnA = -1, rowB = -1, columnB = -1;
    pair.a->CellOf(*fixtureA, rowA, columnA);
    pair.b->CellOf(*fixtureB, rowB, columnB);
    // Packs a cell into one number, row in the upper half: row 2, column 5 gives 2 * 4294967296 +
    // 5 = 8589934597. A negative row means no cell and gives -1, which sorts before all cells.
    auto cell = [](int row, int column) {
        return row < 0 ? int64_t{-1} : (static_cast<int64_t>(row) << 32) | static_cast<uint32_t>(column);
    };
    int64_t cellA = cell(rowA, columnA);
    int64_t cellB = cell(rowB, columnB);
    uint64_t seqA = pair.a->creationSequence();
    uint64_t seqB = pair.b->creationSequence();
    // The older collider goes first, so two fixtures get the same key whichever way round they
    // were found. That is what lets pairs be recognised from step to step.
    if (std::tie(seqB, cellB) < std::tie(seqA, cellA)) {
        std::swap(pair.a, pair.b);
        std::swap(seqA, seqB);
        std::swap(cellA, cellB);
    }
    pair.key = {seqA, cellA, seqB, cellB};
    // Set only if the body sits on another object than the collider; otherwise Send would tell the
    // same object twice.
    if (pair.a->rigidbody_ != nullptr && pair.a->rigidbody_->gameObject() != pair.a->gameObject())
        pair.bodyObjectA = pair.a->rigidbody_->gameObject();
    if (pair.b->rigidbody_ != nullptr && pair.b->rigidbody_->gameObject() != pair.b->gameObject())
        pair.bodyObjectB = pair.b->rigidbody_->gameObject();
    return pair;
}

void PhysicsWorld::FillHit(const b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float distance,
                           float z, RaycastHit& hit) const {
    // Starts from an empty hit, as the caller may pass one that was used before.
    hit = RaycastHit();
    hit.point = Vector3(point.x, point.y, z);
    hit.normal = Vector3(normal.x, normal.y, 0.0f);
    hit.distance = distance;
    hit.collider = ColliderOf(fixture);
    hit.collider->CellOf(*fixture, hit.row, hit.column);
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                           int layerMask) {
    b2Vec2 d;
    // The negated test refuses NaN as well as negative distances. Infinity passes and is cut to
    // kLongestRay.
    if (!PlaneDirection(direction, d) || !FiniteOrigin(origin) || !(maxDistance >= 0.0f)) return false;
    EnsureSynced();
    const float reach = std::min(maxDistance, kLongestRay);
    // With a reach of 5 the ray is 5.0001 long, and a hit in that last bit is reported at 5. It
    // also gives a ray of distance 0 some length, which Box2D needs.
    const float castLength = reach + kEndTolerance;
    const b2Vec2 p1(origin.x, origin.y);

    struct Closest : b2RayCastCallback {
        const PhysicsWorld* world = nullptr;
        int mask = 0;
        const b2Fixture* fixture = nullptr;
        b2Vec2 point{0.0f, 0.0f}, normal{0.0f, 0.0f};
        float fraction = 1.0f;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fr) override {
            // -1 tells Box2D to go on as if the fixture were not there.
            if (!world->Hittable(f, mask)) return -1.0f;
            // Equal distances: the same winner RaycastAll puts first.
            if (fixture != nullptr && fr == fraction && HitOrder(fixture) < HitOrder(f)) return fraction;
            fixture = f;
            point = p;
            normal = n;
            fraction = fr;
            // Cuts the ray off at this hit, so from here on Box2D reports nothing farther away.
            return fr;
        }
    } closest;
    closest.world = this;
    closest.mask = layerMask;
    world_.RayCast(&closest, p1, p1 + castLength * d);
    if (closest.fixture == nullptr) return false;
    if (hit != nullptr)
        FillHit(closest.fixture, closest.point, closest.normal, std::min(closest.fraction * castLength, reach),
                origin.z, *hit);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 int layerMask) {
    std::vector<RaycastHit> hits;
    b2Vec2 d;
    if (!PlaneDirection(direction, d) || !FiniteOrigin(origin) || !(maxDistance >= 0.0f)) return hits;
    EnsureSynced();
    const float reach = std::min(maxDistance, kLongestRay);
    const float castLength = reach + kEndTolerance;
    const b2Vec2 p1(origin.x, origin.y);

    struct All : b2RayCastCallback {
        PhysicsWorld* world = nullptr;
        int mask = 0;
        float castLength = 0.0f, reach = 0.0f, z = 0.0f;
        std::vector<RaycastHit>* hits = nullptr;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fr) override {
            if (!world->Hittable(f, mask)) return -1.0f;
            hits->emplace_back();
            world->FillHit(f, p, n, std::min(fr * castLength, reach), z, hits->back());
            // Leaves the ray at full length, so that the fixtures behind this one are reported
            // too.
            return 1.0f;
        }
    } all;
    all.world = this;
    all.mask = layerMask;
    all.castLength = castLength;
    all.reach = reach;
    all.z = origin.z;
    all.hits = &hits;
    world_.RayCast(&all, p1, p1 + castLength * d);
    // Box2D reports hits in no useful order. Equal distances fall back on the same values as
    // HitOrder.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) {
        const uint64_t sx = x.collider->creationSequence(), sy = y.collider->creationSequence();
        return std::tie(x.distance, sx, x.row, x.column) < std::tie(y.distance, sy, y.row, y.column);
    });
    return hits;
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                              float maxDistance, int layerMask) {
    b2Vec2 d;
    if (!PlaneDirection(direction, d) || !FiniteOrigin(origin) || !(maxDistance >= 0.0f) || !(radius >= 0.0f))
        return false;
    EnsureSynced();
    const float reach = std::min(maxDistance, kLongestRay);
    const float limit = reach + kEndTolerance;
    const b2Vec2 o(origin.x, origin.y);
    const b2Vec2 grow(radius, radius);

    const b2Fixture* best = nullptr;
    float bestTravel = 0.0f;
    b2Vec2 bestPoint(0.0f, 0.0f), bestNormal(0.0f, 0.0f);
    // The swept box is looked up in growing stretches, nearest first, so a long cast that hits early does
    // not gather everything along its whole length.
    float from = 0.0f;
    // Each stretch is twice the last. With radius 0.5 and a distance of 30 the boxes cover 0 to 4,
    // 4 to 12, 12 to 28 and the rest; with radius 2 the first one reaches 8.
    float stretch = std::max(4.0f, 4.0f * radius);
    while (true) {
        const float to = std::min(limit, from + stretch);
        const b2Vec2 a = o + from * d, b = o + to * d;
        b2AABB box;
        // Sorted by component, as the direction may point left or down, then widened by the radius
        // on all sides.
        box.lowerBound = b2Min(a, b) - grow;
        box.upperBound = b2Max(a, b) + grow;
        FixtureGatherer gather;
        world_.QueryAABB(&gather, box);
        for (const b2Fixture* f : gather.found) {
            if (!Hittable(f, layerMask)) continue;
            float travel = 0.0f;
            b2Vec2 point(0.0f, 0.0f), normal(0.0f, 0.0f);
            // Swept over the whole cast, not just this stretch, so the travel found may lie beyond
            // the end of the box.
            if (!ShapeGeometry::Of(*f).Sweep(o, d, radius, limit, travel, point, normal)) continue;
            if (best != nullptr) {
                if (travel > bestTravel) continue;
                if (travel == bestTravel && HitOrder(best) < HitOrder(f)) continue;
            }
            best = f;
            bestTravel = travel;
            bestPoint = point;
            bestNormal = normal;
        }
        // A hit is final only if it lies within the stretch searched so far. With one at 5 and a
        // box ending at 4, a fixture not yet gathered could be hit at 4.5, so another box is
        // searched. Meeting the same fixture again does no harm.
        if ((best != nullptr && bestTravel <= to) || to >= limit) break;
        from = to;
        stretch *= 2.0f;
    }
    if (best == nullptr) return false;
    FillHit(best, bestPoint, bestNormal, std::min(bestTravel, reach), origin.z, hit);
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int layerMask) {
    std::vector<Collider*> found;
    // A radius of 0 is allowed and asks what lies at the point.
    if (!FiniteOrigin(center) || !(radius >= 0.0f)) return found;
    EnsureSynced();
    const b2Vec2 c(center.x, center.y);
    b2AABB box;
    box.lowerBound = c - b2Vec2(radius, radius);
    box.upperBound = c + b2Vec2(radius, radius);
    FixtureGatherer gather;
    world_.QueryAABB(&gather, box);
    const ShapeGeometry circle = ShapeGeometry::Circle(c, radius);
    // The box has corners the circle does not reach, hence the exact test. Touching counts here,
    // unlike for trigger pairs.
    for (const b2Fixture* f : gather.found)
        if (Hittable(f, layerMask) && ShapeGeometry::Of(*f).SeparationFrom(circle) <= 0.0f)
            found.push_back(ColliderOf(f));
    std::sort(found.begin(), found.end(), [](const Collider* x, const Collider* y) {
        return x->creationSequence() < y->creationSequence();
    });
    // A collider may own several of the fixtures found; after sorting its entries are neighbours
    // and one is kept.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// ---- contacts ----

std::vector<PhysicsWorld::Pair> PhysicsWorld::FindTriggerPairs() {
    // Built afresh each step from the triggers' side, so a trigger is paired with solid fixtures
    // and with other triggers alike.
    std::vector<Pair> found;
    std::vector<b2Fixture*> fixtures;
    for (Collider* c : colliders_) {
        if (!c->isTrigger() || !c->alive()) continue;
        fixtures.clear();
        c->CollectFixtures(fixtures);
        for (const b2Fixture* f : fixtures) {
            const ShapeGeometry shape = ShapeGeometry::Of(*f);
            FixtureGatherer gather;
            world_.QueryAABB(&gather, f->GetAABB(0));
            for (const b2Fixture* other : gather.found) {
                const Collider* d = ColliderOf(other);
                // Also leaves out other colliders on the same object, even where no rigidbody
                // joins them.
                if (d == nullptr || d == c || !d->alive() || d->gameObject() == c->gameObject()) continue;
                // A body's own colliders do not trigger each other.
                if (c->rigidbody_ != nullptr && c->rigidbody_ == d->rigidbody_) continue;
                if (!LayersCollide(c->gameObject()->layer, d->gameObject()->layer)) continue;
                // Separation is negative for an overlap: shapes that touch have 0 and are passed
                // over, while -0.0005 is deep enough.
                if (shape.SeparationFrom(ShapeGeometry::Of(*other)) >= -kTriggerSlop) continue;
                found.push_back(MakePair(f, other));
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    // Two triggers find each other twice.
    found.erase(std::unique(found.begin(), found.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                found.end());
    return found;
}

std::vector<PhysicsWorld::Pair> PhysicsWorld::FindCollisionPairs() {
    // Sorted for the lookup below, and stable, so if a pair started touching twice within the
    // step, its first impact is the one found.
    std::stable_sort(begun_.begin(), begun_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    std::vector<Pair> found;
    for (b2Contact* contact = world_.GetContactList(); contact != nullptr; contact = contact->GetNext()) {
        // Works from what touches after the step; a touch that began and ended within it is not
        // reported.
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        const b2Fixture* fixtureA = contact->GetFixtureA();
        const b2Fixture* fixtureB = contact->GetFixtureB();
        const Collider* a = ColliderOf(fixtureA);
        const Collider* b = ColliderOf(fixtureB);
        if (a == nullptr || b == nullptr || !a->alive() || !b->alive()) continue;
        Pair pair = MakePair(fixtureA, fixtureB);
        auto began = std::lower_bound(begun_.begin(), begun_.end(), pair.key,
                                      [](const Pair& x, const PairKey& key) { return x.key < key; });
        // A pair already touching before this step has no record and keeps its empty impact
        // values. That does no harm, as no stay is sent for collisions and Exit works out its own
        // velocity.
        if (began != begun_.end() && began->key == pair.key) {
            pair.relativeVelocity = began->relativeVelocity;
            pair.normal = began->normal;
            pair.points = began->points;
        }
        found.push_back(std::move(pair));
    }
    std::sort(found.begin(), found.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    return found;
}

void PhysicsWorld::DeliverContacts() {
    std::vector<Pair> triggers = FindTriggerPairs();
    std::vector<Pair> collisions = FindCollisionPairs();
    std::vector<PendingCallback> exits, enters, stays;
    // Walks two lists sorted by key side by side. With keys 1 and 3 before and 3 and 4 now, 1 is
    // left, 3 goes on and 4 is entered.
    auto merge = [&](std::vector<Pair>& current, std::vector<Pair>& now, Callback enter, Callback exit) {
        size_t i = 0, j = 0;
        while (i < current.size() || j < now.size()) {
            if (j == now.size() || (i < current.size() && current[i].key < now[j].key)) {
                // A pair whose enter was not sent gets no exit either, so handlers see the two
                // matched.
                if (current[i].entered) exits.push_back(Exit(exit, current[i]));
                ++i;
            } else if (i == current.size() || now[j].key < current[i].key) {
                enters.push_back({enter, now[j]});
                ++j;
            } else {
                // The new record replaces the old one, so whether the enter was sent has to be
                // carried over.
                now[j].entered = current[i].entered;
                ++i;
                ++j;
            }
        }
        // Replaced before anything is sent, because Send looks pairs up in these lists.
        current = std::move(now);
    };
    merge(triggerPairs_, triggers, Callback::TriggerEnter, Callback::TriggerExit);
    merge(collisionPairs_, collisions, Callback::CollisionEnter, Callback::CollisionExit);
    // Stay comes every step while a pair overlaps, the step it entered too.
    for (const Pair& pair : triggerPairs_) stays.push_back({Callback::TriggerStay, pair});
    // Exits go out before enters and enters before stays, so an object sliding from one trigger
    // into the next leaves the first before it enters the second.
    for (auto* list : {&exits, &enters, &stays})
        for (PendingCallback& callback : *list) queued_.push_back(std::move(callback));
    FlushCallbacks();
}

void PhysicsWorld::DropPairsOf(const Collider* collider) {
    for (auto* list : {&triggerPairs_, &collisionPairs_}) {
        const Callback exit = list == &triggerPairs_ ? Callback::TriggerExit : Callback::CollisionExit;
        for (const Pair& pair : *list)
            if ((pair.a == collider || pair.b == collider) && pair.entered) queued_.push_back(Exit(exit, pair));
        // Once a pair is off the list, an enter or stay still queued for it is dropped by Send.
        std::erase_if(*list, [collider](const Pair& p) { return p.a == collider || p.b == collider; });
    }
}

PhysicsWorld::PendingCallback PhysicsWorld::Exit(Callback kind, Pair pair) const {
    if (kind == Callback::CollisionExit) {
        auto velocity = [](const Collider* c) {
            const Rigidbody* rb = c->rigidbody_;
            const Vector3 v = rb != nullptr ? rb->velocity() : Vector3::zero();
            return Vector2(v.x, v.y);
        };
        // How b moves as seen from a at the time of parting: b at (1, 0) and a at (3, 0) give (-2,
        // 0). A collider without a rigidbody counts as standing still. No points are left, since
        // nothing touches any more.
        pair.relativeVelocity = velocity(pair.b) - velocity(pair.a);
        pair.points.clear();
    }
    return {kind, std::move(pair)};
}

void PhysicsWorld::FlushCallbacks() {
    // A callback that disables a collider queues its exits here; the running flush delivers them.
    if (delivering_) return;
    delivering_ = true;
    // Goes by index and reads the size anew each time, because handlers may add to the queue while
    // it is worked off.
    for (size_t i = 0; i < queued_.size(); ++i) {
        // A copy, since a handler that adds to the queue may move its storage.
        const PendingCallback callback = queued_[i];
        Send(callback.kind, callback.pair);
    }
    queued_.clear();
    delivering_ = false;
}

void PhysicsWorld::Send(Callback kind, const Pair& pair) {
    // Enter and stay only while the pair still overlaps: an earlier callback may have ended it.
    if (kind != Callback::TriggerExit && kind != Callback::CollisionExit) {
        std::vector<Pair>& current = kind == Callback::CollisionEnter ? collisionPairs_ : triggerPairs_;
        auto it = std::lower_bound(current.begin(), current.end(), pair.key,
                                   [](const Pair& x, const PairKey& key) { return x.key < key; });
        if (it == current.end() || it->key != pair.key) return;
        // Keeps a stay from arriving before its enter has been sent.
        if (kind == Callback::TriggerStay && !it->entered) return;
        // Set before any handler runs: if one removes a collider of this pair, DropPairsOf sees
        // that the enter was sent and queues the matching exit.
        it->entered = true;
    }
    // Each side hears about the other: on the collider's object and on its body's object.
    for (int side = 0; side < 2; ++side) {
        Collider* self = side == 0 ? pair.a : pair.b;
        Collider* other = side == 0 ? pair.b : pair.a;
        Collision collision;
        if (kind == Callback::CollisionEnter || kind == Callback::CollisionExit) {
            // The pair is stored as seen from a, with the normal running from a to b. Each side is
            // given the other's velocity relative to itself and a normal pointing towards itself,
            // so for (0, 1) side a gets (0, -1) and side b gets (0, 1).
            const float sign = side == 0 ? 1.0f : -1.0f;
            collision.collider = other;
            collision.relativeVelocity = Vector3(pair.relativeVelocity.x, pair.relativeVelocity.y) * sign;
            const Vector3 normal = Vector3(pair.normal.x, pair.normal.y) * -sign;
            const float z = self->transform()->position().z;
            for (const Vector2& p : pair.points)
                collision.contacts.push_back({Vector3(p.x, p.y, z), normal, self, other, 0.0f});
        }
        // The second entry is null when the body sits on the collider's own object or there is no
        // body.
        GameObject* objects[2] = {self->gameObject(), (side == 0 ? pair.bodyObjectA : pair.bodyObjectB).get()};
        for (GameObject* go : objects) {
            // Tested right before each object's turn, as a handler called a moment ago may have
            // destroyed or switched it off.
            if (!Listening(go)) continue;
            // Listed beforehand, because a handler may add or remove components and upset a walk
            // over the object's own list.
            std::vector<Component*> receivers;
            for (const auto& c : go->components()) receivers.push_back(c.get());
            for (Component* receiver : receivers) {
                if (!receiver->alive()) continue;
                switch (kind) {
                    case Callback::TriggerEnter: receiver->OnTriggerEnter(*other); break;
                    case Callback::TriggerStay: receiver->OnTriggerStay(*other); break;
                    case Callback::TriggerExit: receiver->OnTriggerExit(*other); break;
                    case Callback::CollisionEnter: receiver->OnCollisionEnter(collision); break;
                    case Callback::CollisionExit: receiver->OnCollisionExit(collision); break;
                }
            }
        }
    }
}

}  // namespace lodestar
