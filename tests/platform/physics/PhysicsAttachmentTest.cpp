#include "platform/physics/PhysicsScene.h"

namespace lodestar {
namespace {

// A crate whose collider comes after its body, or is switched off and on again (a ragdoll's bones),
// still lands on the floor: the collider goes back onto its body, not onto a static one of its own.
TEST_F(PhysicsScene, ACollidersBodyIsFoundWhateverTheOrderAndAfterItIsSwitchedOffAndOn) {
    for (bool bodyFirst : {false, true}) {
        Box("Floor", {0, -0.5f, 0}, {20, 1, 1});
        GameObject* crate = GameObject::Create("Crate");
        crate->transform()->SetPosition({bodyFirst ? -3.0f : 3.0f, 2, 0});
        if (bodyFirst) Dynamic(crate);
        auto* box = crate->AddComponent<BoxCollider>();
        box->SetSize({0.5f, 0.2f, 1});
        if (!bodyFirst) Dynamic(crate);
        Steps(2);
        box->SetEnabled(false);
        Steps(2);
        box->SetEnabled(true);
        Steps(100);
        EXPECT_NEAR(crate->transform()->position().y, 0.1f, 0.02f) << (bodyFirst ? "body first" : "collider first");
    }
}

}  // namespace
}  // namespace lodestar
