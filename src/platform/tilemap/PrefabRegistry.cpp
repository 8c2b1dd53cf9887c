/*
 * Holds one map of prefab copies for the whole process, shared by registration, lookup and
 * removal.
 */
#include "platform/tilemap/PrefabRegistry.h"

#include <map>

namespace lodestar {

namespace {
std::map<std::string, Prefab>& Prefabs() {
    static std::map<std::string, Prefab> prefabs;
    return prefabs;
}
}  // namespace

void PrefabRegistry::Register(const Prefab& prefab) { Prefabs()[prefab.name()] = prefab; }

const Prefab* PrefabRegistry::Find(const std::string& name) {
    // Map nodes never move, so the returned pointer outlives other registrations until its own
    // name is unregistered.
    auto it = Prefabs().find(name);
    return it == Prefabs().end() ? nullptr : &it->second;
}

void PrefabRegistry::Unregister(const std::string& name) { Prefabs().erase(name); }

}  // namespace lodestar
