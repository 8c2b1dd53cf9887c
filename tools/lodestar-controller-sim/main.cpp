// lodestar-controller-sim: runs the character controller on an ASCII test ground under a script of
// held inputs, and prints where the character is and what state it is in after every frame.

#include "ControllerScript.h"
#include "ScriptedCharacterInput.h"
#include "movement/RaycastCharacterController.h"
#include "movement/SetUpPhysics.h"
#include "platform/core/BuildScope.h"
#include "platform/core/CommandOptions.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/NumberText.h"
#include "platform/core/Paths.h"
#include "platform/core/PrintableText.h"
#include "platform/core/TemporaryFolder.h"
#include "player/PlayerManager.h"
#include "player/SimpleHealth.h"
#include "scenes/CharacterBuilder.h"
#include "scenes/CharacterFixture.h"

#include <fmt/format.h>

#include <cstdio>
#include <optional>
#include <string>

using namespace lodestar;

namespace {

// Filled in at run time so the limits shown follow the constants in use; maxFrameTime is passed
// twice because the --dt text mentions it twice.
std::string Usage() {
    return fmt::format(
        "usage: lodestar-controller-sim --fixture FILE --script FILE [--dt S]\n"
        "  --fixture FILE  ASCII ground: '#' solid, '=' pass-through platform, 'L' ladder (a column run is one\n"
        "                  ladder), 'R' rope anchor (six segments hang below), '^' springboard, 'K' kill box,\n"
        "                  'F' falling platform, 'D' decaying platform, 'P' start, '.' empty\n"
        "  --script FILE   lines \"N input...\": hold left, right, up, down, jump, jetpack, mine for N frames;\n"
        "                  at most {} frames in all\n"
        "  --dt S          seconds per frame before the level's time scale of 1.2 (default 1/60, so a frame\n"
        "                  after the first is 0.02 s of game time, as in the game); the character moves\n"
        "                  at most {} s a frame, so a longer step moves it as {} s would\n"
        "  --help, -h      show this text\n"
        "Prints frame,x,y,vx,vy,state,mineState,alive after every frame.\n",
        ControllerScript::kMaxFrames, RaycastCharacterController::maxFrameTime,
        RaycastCharacterController::maxFrameTime);
}

// Returns exit status 2 so that main can end with it directly; it covers bad options and
// unreadable or faulty input files.
int Fail(const std::string& message) {
    fmt::print(stderr, "lodestar-controller-sim: {}\n", message);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string fixturePath, scriptPath;
    float step = 1.0f / 60.0f;
    CommandOptions options(argc, argv);
    while (options.Next()) {
        if (options.Is("--fixture")) {
            // A missing value becomes an empty path, which the checks after the loop refuse.
            fixturePath = options.Value().value_or("");
        } else if (options.Is("--script")) {
            scriptPath = options.Value().value_or("");
        } else if (options.Is("--dt")) {
            if (std::optional<std::string> value = options.Value()) {
                std::optional<float> seconds = NumberText::Read<float>(*value);
                // Zero, negatives and NaN all fail this test, so the step is above zero whether it
                // is set here or left at its default.
                if (seconds && *seconds > 0.0f)
                    step = *seconds;
                else
                    options.Fail("--dt needs a positive number of seconds, not '" + PrintableText::Of(*value) + "'");
            }
        } else {
            options.Unknown();
        }
    }
    // Help is answered before faults are looked at, so it needs neither of the two files and wins
    // over a bad option.
    if (options.helpWanted()) {
        fmt::print("{}", Usage());
        return 0;
    }
    if (options.failed()) return Fail(options.error() + "\n" + Usage());
    if (fixturePath.empty() || scriptPath.empty()) return Fail("--fixture and --script are needed\n" + Usage());

    // Nothing of the player's: the hub and the controller may read saves and settings.
    TemporaryFolder scratch("lodestar-controller-sim");
    if (scratch.path().empty()) {
        fmt::print(stderr, "lodestar-controller-sim: cannot make a temporary folder\n");
        return 1;
    }
    // Set before the engine and the character exist, so they find the scratch folder from the
    // start. scratch is declared ahead of the engine and so is destroyed after it, which keeps the
    // folder in place while the engine shuts down.
    Paths::SetDataDir(scratch.path());

    std::string error;
    CharacterFixture fixture;
    // Both inputs are loaded before the engine is made, so a bad file ends the run before any row
    // is printed.
    if (!CharacterFixture::Load(fixturePath, fixture, error)) return Fail(error);
    ControllerScript script;
    if (!ControllerScript::Load(scriptPath, script, error)) return Fail(error);

    Engine engine(EngineConfig{true, step});

    RaycastCharacterController* controller = nullptr;
    SimpleHealth* health = nullptr;
    // Counted here because the script is moved into the input component below; afterwards
    // script.frames can no longer be relied on for the loop's length.
    size_t frames = script.frames.size();
    {
        // The objects are built inside this block, which closes before the first Step; the two
        // pointers declared outside it are what the loop reads.
        BuildScope build;
        fixture.Build();
        GameObject* character = BuildCharacter(fixture.StartPosition());
        controller = character->GetComponent<RaycastCharacterController>();
        auto* input = character->AddComponent<ScriptedCharacterInput>();
        input->script = std::move(script);
        controller->touchControls = input;
        // A full fuel tank switches the jetpack on when the level starts.
        controller->jetpack.jetpackEnabled = true;
        BuildPlayerHub(character);
        health = character->AddComponent<SimpleHealth>();
        // The level's gravity, time scale and layer pairs.
        GameObject::Create("SetUpPhysics")->AddComponent<SetUpPhysics>()->character = controller;
    }

    // A script with no frames prints just this heading.
    fmt::print("frame,x,y,vx,vy,state,mineState,alive\n");
    for (size_t frame = 1; frame <= frames; ++frame) {
        // Stepping comes first, so row 1 shows the state after one frame, not the start position.
        // The loop runs on after death with alive at 0, giving one row per script frame.
        engine.Step();
        Vector3 position = controller->transform()->position();
        Vector2 velocity = controller->Velocity();
        fmt::print("{},{:.4f},{:.4f},{:.4f},{:.4f},{},{},{}\n", frame, position.x, position.y, velocity.x, velocity.y,
                   CharacterStateName(controller->State()), CharacterMineStateName(controller->MineState()),
                   health->Health() > 0 ? 1 : 0);
    }
    return 0;
}
