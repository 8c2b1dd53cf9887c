#pragma once

#include "../MovementTestWorld.h"

#include "movement/PlayerModelAnimator.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SoundManager.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SwipeRecognizer.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/PresentationSystems.h"
#include "player/SimpleHealth.h"
#include "scenes/ControllerKitPieces.h"

namespace lodestar {

// Counts the physics steps.
class FixedStepCounter : public Component {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

// The movement world at the game's frame rate with what the kit meets in a level: input with swipes,
// silent sound that records what plays, a main camera looking at the origin from z = -10, and the
// miner equipped as the kit's player (collider, hit box, box puller, ragdoll swipes) with 3 health.
class KitWorld : public MovementWorld {
protected:
    KitWorld() : MovementWorld(1.0f / 60.0f) {
        PresentationOptions options;
        options.headless = true;
        options.nullRenderer = true;
        PresentationSystems::AddTo(engine, options);
        GameObject* eye = GameObject::Create("Main Camera");
        eye->tag = "MainCamera";
        eye->transform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f));
        camera = eye->AddComponent<Camera>();
        counter = GameObject::Create("FixedStepCounter")->AddComponent<FixedStepCounter>();
    }

    // The ground and the equipped miner at 'P'.
    void BuildKit(std::string_view grid) {
        Build(grid);
        health = character->AddComponent<SimpleHealth>();
        health->maxHealth = 3;
        health->zeroHealthAction = ZeroHealthAction::RESPAWN;
        ControllerKitPieces::EquipPlayer(*character, *health);
        bridge = character->GetComponentInChildren<PlayerModelAnimator>();
    }

    // A loose body of the given mass at (x, y), no gravity and no drag, so only the test moves it.
    Rigidbody* FreeBody(float x, float y, float mass = 1.0f) {
        BuildScope build;
        GameObject* go = GameObject::Create("Body");
        go->layer = LayerMask::NameToLayer("OtherPhysics");
        go->transform()->SetPosition(Vector3(x, y, 0.0f));
        go->AddComponent<BoxCollider>()->SetSize(Vector3(0.5f, 0.5f, 1.0f));
        auto* body = go->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetMass(mass);
        return body;
    }

    // Steps until the next physics step has run (the frame's fixed steps come before its updates).
    void StepPhysicsOnce() {
        const int before = counter->steps;
        while (counter->steps == before) Step();
    }

    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    InputSystem& inputSystem() { return *engine.Get<InputSystem>(); }
    SwipeRecognizer& swipes() { return *SwipeRecognizer::Current(); }
    NullAudioBackend& sounds() { return static_cast<NullAudioBackend&>(engine.Get<SoundManager>()->backend()); }
    Collider* PlayerCollider() const { return character->GetComponent<Collider>(); }

    Camera* camera = nullptr;
    FixedStepCounter* counter = nullptr;
    SimpleHealth* health = nullptr;
    PlayerModelAnimator* bridge = nullptr;
};

}  // namespace lodestar
