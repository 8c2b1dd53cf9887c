/*
 * A static front for the physics world: each call fetches PhysicsWorld::Instance() and forwards
 * its arguments, so no state is held here. Queries and settings therefore act on whichever world
 * is the instance at that moment.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace lodestar {

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    // Both Raycast overloads share one world query; this one passes the address of hit, the other
    // null because its caller wants only yes or no.
    return PhysicsWorld::Instance().Raycast(origin, direction, &hit, maxDistance, layerMask);
}

// The third argument is the distance. A mask passed there converts silently to float: 1 << 8 would
// mean 256 units on the default layers.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
    return PhysicsWorld::Instance().Raycast(origin, direction, nullptr, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask) {
    return PhysicsWorld::Instance().RaycastAll(origin, direction, maxDistance, layerMask);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask) {
    return PhysicsWorld::Instance().SphereCast(origin, radius, direction, hit, maxDistance, layerMask);
}

// Unlike the casts, its default mask includes the Ignore Raycast layer.
std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask) {
    return PhysicsWorld::Instance().OverlapSphere(center, radius, layerMask);
}

Vector3 Physics::gravity() { return PhysicsWorld::Instance().gravity(); }
void Physics::SetGravity(const Vector3& g) { PhysicsWorld::Instance().SetGravity(g); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Instance().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool on) { PhysicsWorld::Instance().SetQueriesHitTriggers(on); }

// Called with two layers, ignore defaults to true.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Instance().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsWorld::Instance().GetIgnoreLayerCollision(layer1, layer2);
}

}  // namespace lodestar
