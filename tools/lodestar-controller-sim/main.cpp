// lodestar-controller-sim: runs the character controller on an ASCII test ground under a script of
// held inputs, and prints where the character is and what state it is in after every frame.

#include "ControllerScript.h"
#include "ScriptedCharacterInput.h"
#include "movement/RaycastCharacterController.h"
#include "movement/SetUpPhysics.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/NumberText.h"
#include "player/PlayerManager.h"
#include "player/SimpleHealth.h"
#include "scenes/CharacterBuilder.h"
#include "scenes/CharacterFixture.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

using namespace lodestar;

namespace {

constexpr const char* kUsage =
    "usage: lodestar-controller-sim --fixture FILE --script FILE [--dt S]\n"
    "  --fixture FILE  ASCII ground: '#' solid, '=' pass-through platform, 'L' ladder (a column run is one\n"
    "                  ladder), 'R' rope anchor (six segments hang below), '^' springboard, 'K' kill box,\n"
    "                  'F' falling platform, 'D' decaying platform, 'P' start, '.' empty\n"
    "  --script FILE   lines \"N input...\": hold left, right, up, down, jump, jetpack, mine for N frames\n"
    "  --dt S          seconds per frame before the level's time scale of 1.2 (default 1/60, so a frame\n"
    "                  after the first is 0.02 s of game time, as in the game)\n"
    "Prints frame,x,y,vx,vy,state,mineState,alive after every frame.\n";

int Fail(const std::string& message) {
    fmt::print(stderr, "lodestar-controller-sim: {}\n", message);
    return 2;
}

bool ParseStep(std::string_view text, float& step) {
    std::optional<float> v = NumberText::Read<float>(text);
    if (!v || !std::isfinite(*v) || *v <= 0.0f) return false;
    step = *v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string fixturePath, scriptPath;
    float step = 1.0f / 60.0f;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            fmt::print("{}", kUsage);
            return 0;
        }
        if (i + 1 >= argc) return Fail("missing value after " + std::string(arg) + "\n" + kUsage);
        std::string_view value = argv[++i];
        if (arg == "--fixture")
            fixturePath = value;
        else if (arg == "--script")
            scriptPath = value;
        else if (arg == "--dt") {
            if (!ParseStep(value, step))
                return Fail("--dt needs a positive number of seconds, not '" + std::string(value) + "'");
        } else
            return Fail("unknown option " + std::string(arg) + "\n" + kUsage);
    }
    if (fixturePath.empty() || scriptPath.empty())
        return Fail(std::string("--fixture and --script are needed\n") + kUsage);

    std::string error;
    CharacterFixture fixture;
    if (!CharacterFixture::Load(fixturePath, fixture, error)) return Fail(error);
    ControllerScript script;
    if (!ControllerScript::Load(scriptPath, script, error)) return Fail(error);

    Engine engine(EngineConfig{true, step});

    RaycastCharacterController* controller = nullptr;
    SimpleHealth* health = nullptr;
    size_t frames = script.frames.size();
    {
        BuildScope build;
        fixture.Build();
        PlayerManager* player = BuildPlayerHub();

        GameObject* character = BuildCharacter(fixture.StartPosition());
        controller = character->GetComponent<RaycastCharacterController>();
        auto* input = character->AddComponent<ScriptedCharacterInput>();
        input->script = std::move(script);
        controller->touchControls = input;
        // A full fuel tank switches the jetpack on when the level starts.
        controller->jetpack.jetpackEnabled = true;
        player->controller = controller;
        health = character->AddComponent<SimpleHealth>();
        // The level's gravity, time scale and layer pairs.
        GameObject::Create("SetUpPhysics")->AddComponent<SetUpPhysics>()->character = controller;
    }

    fmt::print("frame,x,y,vx,vy,state,mineState,alive\n");
    for (size_t frame = 1; frame <= frames; ++frame) {
        engine.Step();
        Vector3 position = controller->transform()->position();
        Vector2 velocity = controller->Velocity();
        fmt::print("{},{:.4f},{:.4f},{:.4f},{:.4f},{},{},{}\n", frame, position.x, position.y, velocity.x, velocity.y,
                   CharacterStateName(controller->State()), CharacterMineStateName(controller->MineState()),
                   health->Health() > 0 ? 1 : 0);
    }
    return 0;
}
