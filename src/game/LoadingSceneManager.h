#pragma once

#include "platform/core/AsyncOperation.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <memory>
#include <string>

namespace lodestar {

class Text;

// The loading scene's controller: once the mine is ready it adds the level scene on top, shows the
// progress and removes its own object (with the loading screen under it) 0.1 s after the load. The
// mine's objects stay loaded under the level.
class LoadingSceneManager : public Component {
public:
    Ref<Text> loadingText;
    bool loading = false;
    std::shared_ptr<AsyncOperation> async;
    float fullStartTime = 0.0f;
    // The scene added on top once the mine is ready.
    std::string levelScene = "06_LevelScene";

    void Update() override;
    Routine LoadLevel(std::string name);

    // The localised "LOADING... N%" for a load's progress, N truncated in float arithmetic.
    static std::string ProgressText(float progress);

private:
    void SetText(const std::string& text);
};

}  // namespace lodestar
