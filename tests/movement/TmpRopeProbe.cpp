/*
 * Pushes one link of a hanging rope and prints how it moves; it holds no expectations, so its
 * output has to be read by a person.
 */
#include "MovementTestWorld.h"
#include "movement/RopeCollider.h"
#include "platform/physics/Rigidbody.h"
#include <cstdio>
namespace lodestar {
TEST(TmpRope, Push) {
    Engine engine(EngineConfig{true, 0.02f});
    Physics::SetGravity(Vector3(0.0f, -12.0f, 0.0f));
    GameObject* rope;
    { BuildScope b; rope = CharacterFixture::BuildRope(Vector3(0, 0, 0), 6); }
    engine.Step();
    auto cols = Object::FindObjectsOfType<RopeCollider>();
    printf("colliders %zu\n", cols.size());
    Rigidbody* rb = cols[3]->myRigidbody.get();
    printf("rb %p mass %f kin %d\n", (void*)rb, rb ? rb->mass() : -1, rb ? rb->isKinematic() : -1);
    // Set once before the loop and printed along with the motion, which shows whether the force
    // lasts or is used up.
    cols[3]->swingForce = Vector3(1.5f, 0, 0);
    for (int i = 0; i < 50; ++i) {
        engine.Step();
        if (i % 5 == 0) printf("%d x=%f vx=%f f=%f\n", i, rb->transform()->position().x, rb->velocity().x, cols[3]->swingForce.x);
    }
}
}
