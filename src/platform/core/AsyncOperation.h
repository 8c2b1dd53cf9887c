#pragma once

#include "platform/core/Routine.h"

#include <memory>
#include <string>

namespace lodestar {

enum class LoadSceneMode { Single, Additive };

// A scene load in progress. Its progress reaches 0.9 on the frame after the request, holds there while
// allowSceneActivation is false, and the scene activates on a later frame (progress 1, isDone).
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    AsyncOperation(std::string sceneName, LoadSceneMode mode) : sceneName_(std::move(sceneName)), mode_(mode) {}

    bool allowSceneActivation = true;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    const std::string& sceneName() const { return sceneName_; }
    LoadSceneMode mode() const { return mode_; }

    // co_await *operation waits until it is done.
    WaitUntil operator co_await() {
        return WaitUntil([self = shared_from_this()] { return self->isDone(); });
    }

private:
    friend class Engine;
    std::string sceneName_;
    LoadSceneMode mode_;
    float progress_ = 0.0f;
    bool done_ = false;
    int64_t loadedFrame_ = -1;
};

}  // namespace lodestar
