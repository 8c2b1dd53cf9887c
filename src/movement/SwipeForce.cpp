/*
 * Lets a swipe push the object's rigid body. A press on the body, or a swipe event that picked it,
 * arms swipeMe; the swipe's end applies the force, and each physics step caps the speed. The two
 * end handlers share Push, but only OnSwipeEnd needs swipeMe and clears it.
 */
#include "movement/SwipeForce.h"

#include "movement/SwipeFling.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/SwipeRecognizer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace lodestar {

namespace {
std::string NameOf(const GameObject* object) { return object != nullptr ? object->name : std::string("none"); }
}  // namespace

GameObject* SwipeForce::BodyAt(const Vector3& screenPoint, float planeZ) {
    Camera* camera = Camera::main();
    Vector3 point;
    // The screen point is projected onto the plane at the given depth; a ray that misses the plane
    // picks nothing.
    if (camera == nullptr || !camera->ScreenPointToRay(screenPoint).IntersectPlaneZ(planeZ, point)) return nullptr;
    // Radius 0 makes this a point test, and the first collider returned is taken.
    const std::vector<Collider*> hits = Physics::OverlapSphere(point, 0.0f, Physics::DefaultRaycastLayers);
    if (hits.empty()) return nullptr;
    // A child's collider can belong to a body higher up, so the body's object is returned for
    // Update to compare with its own.
    Rigidbody* body = hits.front()->attachedRigidbody();
    return body != nullptr ? body->gameObject() : hits.front()->gameObject();
}

void SwipeForce::Awake() { body_ = GetComponent<Rigidbody>(); }

void SwipeForce::Update() {
    if (!Input::GetMouseButtonDown(0) || !body_) return;
    // Assigned, not just raised: a press elsewhere disarms the body.
    swipeMe = BodyAt(Input::mousePosition(), transform()->position().z) == gameObject();
}

void SwipeForce::FixedUpdate() {
    if (!body_) return;
    const Vector3 v = body_->velocity();
    // Comparing squares avoids a root. With maximumSpeed 5, velocity (6, 8) gives 100 > 25 and
    // becomes (3, 4), keeping its direction.
    if (v.sqrMagnitude() > maximumSpeed * maximumSpeed) body_->SetVelocity(Vector3::ClampMagnitude(v, maximumSpeed));
}

void SwipeForce::OnSwipe(const SwipeGesture& gesture) {
    if (gesture.pickedObject != gameObject()) return;
    swipeMe = true;
    Log::Info("Swiping " + NameOf(gameObject()));
}

void SwipeForce::Push(const SwipeGesture& gesture) {
    SwipeFling::LogSwipeEnd(gesture);
    if (body_) body_->AddForce(SwipeFling::Force(gesture, forceMultiplier));
}

void SwipeForce::OnSwipeEnd(const SwipeGesture& gesture) {
    Log::Info("Swiped Object: " + NameOf(gesture.pickedObject));
    if (swipeCount >= swipeCountLimit || !swipeMe || SwipeFling::MapShown()) return;
    Push(gesture);
    swipeMe = false;
}

void SwipeForce::On_Swipe_End(const SwipeGesture& gesture) {
    Log::Info("Swiped Object: " + NameOf(gesture.pickedObject));
    if (swipeCount >= swipeCountLimit || SwipeFling::MapShown()) return;
    Push(gesture);
}

}  // namespace lodestar
