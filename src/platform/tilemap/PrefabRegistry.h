#pragma once

#include "platform/core/Prefab.h"

#include <string>

namespace lodestar {

// The prefabs that brushes attach to their cells, by name. Game code registers them once per process;
// a later registration under the same name replaces the earlier one.
class PrefabRegistry {
public:
    static void Register(const Prefab& prefab);
    // None when no prefab of that name is registered.
    static const Prefab* Find(const std::string& name);
    static void Unregister(const std::string& name);
};

}  // namespace lodestar
