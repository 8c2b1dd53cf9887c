#pragma once

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/render/PresentationSystems.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace lodestar {

// A sandbox scene (the platform park, the controller kit) started headless at the game's frame rate,
// with the input systems and, when given, one of its bundled input scripts.
class SandboxSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        PresentationOptions options;
        options.headless = true;
        options.nullRenderer = true;
        PresentationSystems::AddTo(engine, options);
    }
    // Loads the scene and steps its first frame.
    void LoadSandbox(const char* scene, const char* script) {
        if (script != nullptr) {
            std::string error;
            auto events = InputScript::Load(script, error);
            ASSERT_TRUE(events) << error;
            engine.Get<InputSystem>()->SetScript(std::make_unique<InputScript>(std::move(*events)));
        }
        SceneManager::LoadScene(scene);
        engine.Step();
    }

    Engine engine{EngineConfig{true, 1.0f / 60.0f}};
};

}  // namespace lodestar
