#include "scenes/MinerModel.h"

#include "movement/PlayerModelAnimator.h"
#include "movement/RagdollLimb.h"
#include "movement/RaycastCharacterController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorRenderer.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/SpriteParticles.h"
#include "platform/render/art/ArtLibrary.h"
#include "player/AnimationEvents.h"
#include "scenes/MinerAnimation.h"

#include <string>

namespace lodestar {

namespace {

const std::string kSkin = "miner/default/";
// Over the mine's tile layers.
constexpr int kCharacterSortingOrder = 10;
// Resting bones weigh next to nothing: they ride with the model.
constexpr float kRestingMass = 0.01f;

// A bone at its joint, in its parent bone's space (the model's units are world units).
Rigidbody* Bone(const char* name, Transform* parent, Vector3 joint, const char* limb, Vector3 drawAt, int layer) {
    GameObject* go = GameObject::Create(name);
    go->layer = layer;
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(joint);
    auto* body = go->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetMass(kRestingMass);
    auto* drawn = go->AddComponent<RagdollLimb>();
    drawn->artPrefix = kSkin;
    drawn->limb = limb;
    drawn->offset = drawAt;
    drawn->sortingOrder = kCharacterSortingOrder;
    return body;
}

void Box(Rigidbody* bone, Vector3 centre, Vector3 size) {
    auto* box = bone->gameObject()->AddComponent<BoxCollider>();
    box->SetCenter(centre);
    box->SetSize(size);
    box->SetEnabled(false);
}

void Hinge(Rigidbody* bone, Rigidbody* to) { bone->gameObject()->AddComponent<HingeJoint>()->SetConnectedBody(to); }

// Heights above the soles, from the art: legs to 0.25, trousers to 0.375, shirt to 0.5, then the head.
// Side-on, local x is depth: the near and far arm and leg overlap on screen.
Rigidbody* BuildRig(Transform* model) {
    // The trunk is flung by blasts with the other loose bodies; the limbs hang from it and touch only
    // the ground, never the trunk or each other.
    const int trunk = LayerMask::NameToLayer("OtherPhysics"), limbs = LayerMask::NameToLayer("Ragdoll");
    Physics::IgnoreLayerCollision(limbs, limbs);
    Physics::IgnoreLayerCollision(limbs, trunk);

    GameObject* armature = GameObject::Create("Armature");
    armature->transform()->SetParent(model, false);
    // The hips' origin is the model's: their body sits on the trousers.
    Rigidbody* hips = Bone("Hips", armature->transform(), Vector3::zero(), "limb_hips", Vector3(0, 0.3125f, 0), trunk);
    Box(hips, Vector3(0, 0.3125f, 0), Vector3(0.5f, 0.125f, 0.4f));
    Rigidbody* spine = Bone("Spine", hips->transform(), Vector3(0, 0.375f, 0), "limb_chest", Vector3::zero(), trunk);
    Box(spine, Vector3(0, 0.0625f, 0), Vector3(0.5f, 0.125f, 0.4f));
    Hinge(spine, hips);
    Rigidbody* head = Bone("Head", spine->transform(), Vector3(0, 0.125f, 0), "limb_head", Vector3::zero(), trunk);
    auto* skull = head->gameObject()->AddComponent<SphereCollider>();
    skull->SetCenter(Vector3(0, 0.25f, 0));
    skull->SetRadius(0.22f);
    skull->SetEnabled(false);
    Hinge(head, spine);
    for (float side : {-0.15f, 0.15f}) {
        Rigidbody* arm = Bone(side < 0 ? "ArmLeft" : "ArmRight", spine->transform(), Vector3(side, 0.0625f, 0), "limb_arm",
                              Vector3::zero(), limbs);
        Box(arm, Vector3(0, -0.125f, 0), Vector3(0.125f, 0.25f, 0.125f));
        Hinge(arm, spine);
        Rigidbody* leg = Bone(side < 0 ? "LegLeft" : "LegRight", hips->transform(), Vector3(side * 0.6f, 0.25f, 0), "limb_leg",
                              Vector3::zero(), limbs);
        Box(leg, Vector3(0, -0.125f, 0), Vector3(0.1875f, 0.25f, 0.1875f));
        Hinge(leg, hips);
    }
    return hips;
}

// A puff of dust kicked back from a footfall.
Prefab StepSmoke() {
    return Prefab("StepSmoke", [] {
        GameObject* smoke = GameObject::Create("StepSmoke");
        auto* dust = smoke->AddComponent<SpriteParticles>();
        dust->sprite = ArtLibrary::Find("fx/dust");
        dust->burstCount = 4;
        dust->lifetime = 0.4f;
        dust->direction = 90.0f;
        dust->spread = 120.0f;
        dust->speedMin = 0.3f;
        dust->speedMax = 0.9f;
        dust->gravity = -1.0f;
        dust->startSize = 0.5f;
        dust->endSize = 0.2f;
        dust->radius = 0.1f;
        dust->sortingOrder = kCharacterSortingOrder + 1;
        return smoke;
    });
}

}  // namespace

GameObject* BuildMinerModel(GameObject* character) {
    BuildScope build;
    GameObject* model = GameObject::Create("Model");
    model->layer = character->layer;
    Transform* t = model->transform();
    t->SetParent(character->transform(), false);
    // Undoes the character's half scale; the soles sit 0.25 below the character's origin.
    t->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
    t->SetLocalPosition(Vector3(0.0f, -0.5f, 0.0f));
    // Facing the viewer until the miner first turns.
    t->SetLocalRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));

    auto* animator = model->AddComponent<Animator>();
    animator->SetController(MinerAnimation::Graph());
    auto* look = model->AddComponent<AnimatorRenderer>();
    look->artPrefix = kSkin;
    look->frontView = "front";
    look->backView = "back";
    look->sortingOrder = kCharacterSortingOrder;
    auto* bridge = model->AddComponent<PlayerModelAnimator>();
    bridge->controller = character->GetComponent<RaycastCharacterController>();
    bridge->animator = animator;
    bridge->root = BuildRig(t)->transform();

    // The clips' callbacks: the swing's strike, the pickaxe hand, the ragdoll's moment, footfalls.
    auto* events = model->AddComponent<AnimationEvents>();
    events->controller = bridge->controller;
    GameObject* feet = GameObject::Create("Feet");
    feet->transform()->SetParent(t, false);
    events->walkSmokeParticleTransform = feet->transform();
    events->walkSmokeParticle = StepSmoke();
    return model;
}

}  // namespace lodestar
