#pragma once

#include "game/LevelManager.h"
#include "game/SaveKeys.h"
#include "game/SaveTypes.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/core/Time.h"
#include "platform/input/InputScript.h"
#include "platform/render/PresentationTestEngine.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/services/Localization.h"
#include "platform/services/Settings.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace lodestar {

// A headless engine with input, widgets and silent sound, whose saves and settings live in a folder
// of their own, for the front-end scenes: intro, menu, level select, loading.
class SceneRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        RegisterSaveTypes();
        Paths::SetDataDir(dir.path());
        Paths::SetConfigDir(dir.path());
        Settings::Reload();
        Localization::Reload();
        analytics = world.engine.Add<Analytics>(std::make_unique<AnalyticsRecorder>());
    }
    void TearDown() override {
        Paths::Reset();
        Settings::Reload();
        Localization::Reload();
    }

    // The kept game state, as the intro makes it, with a slot chosen.
    LevelManager* Levels(int32_t slot = 1) {
        BuildScope build;
        auto* levels = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        levels->saveSlot = slot;
        return levels;
    }
    void Frames(int n) { world.engine.RunFrames(n); }
    std::string ActiveScene() const {
        Scene* scene = SceneManager::GetActiveScene();
        return scene != nullptr ? scene->name() : "";
    }
    // A slot with a saved game: "level" and "levelSelect", as a full save writes them.
    static void SaveSlot(int32_t slot, Level_Enum level, bool levelSelect) {
        SaveKeys::level.Save(level, SaveAddress{slot, 0});
        SaveKeys::levelSelect.Save(levelSelect, SaveAddress{slot, 0});
    }
    // Presses a widget by its name path as a script line does, at the start of the next frame, so a
    // scene load that the press starts happens at that frame's end, after the press has returned.
    // False when the press was refused.
    bool Press(const std::string& path) {
        std::string error;
        std::optional<InputScript> script =
            InputScript::Parse(std::to_string(Time::frameCount() + 1) + " press " + path + "\n", error);
        EXPECT_TRUE(script.has_value()) << error;
        if (!script) return false;
        world.input().SetScript(std::make_unique<InputScript>(std::move(*script)));
        LogCapture log;
        Frames(1);
        world.input().SetScript(nullptr);
        return !log.Contains("could not press");
    }
    // A touch of finger 0 at the middle of a widget.
    Vector2 CentreOf(const std::string& path) const {
        GameObject* widget = EventSystem::FindWidget(path);
        return widget != nullptr ? widget->GetComponent<RectTransform>()->screenRect().center() : Vector2();
    }

    TemporaryFolder dir{"lodestar-road"};
    PresentationTestEngine world;
    AnalyticsRecorder* analytics = nullptr;
};

}  // namespace lodestar
