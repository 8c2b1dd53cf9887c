#pragma once

#include "movement/Platform.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SoundManager.h"
#include "movement/RaycastCharacterController.h"
#include "movement/RaycastCharacterInput.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/PresentationSystems.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerManager.h"
#include "player/PlayerO2Tank.h"
#include "scenes/CharacterBuilder.h"
#include "scenes/CharacterFixture.h"
#include "ui/UIManager_HUD.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace lodestar {

// Input set by the test itself before each step.
class TestInput : public RaycastCharacterInput {};

// A platform that counts the controller's calls.
class CountingPlatform : public Platform {
public:
    int actions = 0;
    int unparents = 0;
    Transform* ride = nullptr;
    void DoAction(const RaycastCollider&, RaycastCharacterController&) override { ++actions; }
    Transform* ParentOnStand(RaycastCharacterController&) override { return ride; }
    void Unparent() override { ++unparents; }
};

// A headless level in miniature: the player hub with both tanks, the display, ground drawn as an
// ASCII grid and the game's character with an input the test drives; keys and touches can be
// injected and sounds are recorded. Steps are 0.05 s unless asked; a fixture run over several steps
// passes GetParam() (see kSteps).
class MovementWorld : public ::testing::TestWithParam<float> {
protected:
    explicit MovementWorld(float step = 0.05f) : engine(EngineConfig{true, step}) {
        PresentationOptions options;
        options.headless = true;
        options.nullRenderer = true;
        PresentationSystems::AddTo(engine, options);
        Physics::SetGravity(Vector3(0.0f, -12.0f, 0.0f));
    }

    // Builds the ground and puts the character at the centre of 'P'.
    void Build(std::string_view grid) {
        CharacterFixture fixture;
        std::string error;
        ASSERT_TRUE(CharacterFixture::Parse(grid, fixture, error)) << error;
        BuildScope build;
        fixture.Build();
        character = BuildCharacter(fixture.StartPosition());
        controller = character->GetComponent<RaycastCharacterController>();
        input = character->AddComponent<TestInput>();
        controller->touchControls = input;
        BuildHub();
    }

    // The player hub for the character, with the tanks and the display the tests read.
    void BuildHub() {
        player = BuildPlayerHub(character);
        o2 = player->GetComponent<PlayerO2Tank>();
        fuel = player->GetComponent<PlayerFuelTank>();
        hud = Object::FindObjectOfType<UIManager_HUD>();
    }

    // Puts the character's origin at (x, y), at rest.
    void Place(float x, float y) {
        character->transform()->SetPosition(Vector3(x, y, 0.0f));
        controller->SetVelocity(Vector2(0.0f, 0.0f));
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step();
    }

    // A box on the named layer, its centre and size in world units.
    GameObject* Box(const char* layer, Vector3 centre, Vector3 size) {
        BuildScope build;
        GameObject* box = GameObject::Create("Box");
        box->layer = LayerMask::NameToLayer(layer);
        box->transform()->SetPosition(centre);
        box->AddComponent<BoxCollider>()->SetSize(size);
        return box;
    }

    Vector3 Position() const { return character->transform()->position(); }
    InputSystem& Keys() { return *engine.Get<InputSystem>(); }
    NullAudioBackend& Sounds() { return static_cast<NullAudioBackend&>(engine.Get<SoundManager>()->backend()); }
    CharacterState State() const { return controller->State(); }

    Engine engine;
    PlayerManager* player = nullptr;
    PlayerO2Tank* o2 = nullptr;
    PlayerFuelTank* fuel = nullptr;
    UIManager_HUD* hud = nullptr;
    GameObject* character = nullptr;
    RaycastCharacterController* controller = nullptr;
    TestInput* input = nullptr;
};

// A floor 14 cells wide under a tall room: the floor's top is y = -6, so a settled character stands
// with its origin at y = -5.75.
inline constexpr std::string_view kOpenFloor =
    "..............\n"
    "..............\n"
    "..............\n"
    "..............\n"
    ".......P......\n"
    "..............\n"
    "##############\n";
inline constexpr float kFloorY = -6.0f;
inline constexpr float kStandY = kFloorY + 0.25f;

// A ladder from the floor (y = -6) up through a hole to an upper tunnel (floor y = -2).
inline constexpr std::string_view kLadder =
    "##########\n"
    "#........#\n"
    "#####L####\n"
    "#....L...#\n"
    "#....L...#\n"
    "#..P.L...#\n"
    "##########\n";
inline constexpr float kLadderX = 5.5f;

// The steps numeric cases run at: the tests' long-standing 0.05 s and the game's own 0.02 s (a
// 60 Hz frame at the level's time scale of 1.2).
inline const auto kSteps = ::testing::Values(0.05f, 0.02f);
inline std::string StepName(const ::testing::TestParamInfo<float>& info) {
    return info.param > 0.03f ? "Step50ms" : "Step20ms";
}

}  // namespace lodestar
