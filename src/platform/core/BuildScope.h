#pragma once

#include "platform/core/Engine.h"

namespace lodestar {

// Holds Awake and OnEnable back while an object tree is put together, like a scene builder does.
class BuildScope {
public:
    BuildScope() { Engine::Current().BeginBuild(); }
    ~BuildScope() { Engine::Current().EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace lodestar
