/*
 * Keeps one map from scene name to builder for the whole process, which all the methods reach
 * through Builders().
 */
#include "platform/core/SceneRegistry.h"

#include <map>

namespace lodestar {

namespace {
std::map<std::string, SceneRegistry::Builder>& Builders() {
    // Created on first use, so registrations made during static initialization find it ready;
    // registering a name again replaces its builder.
    static std::map<std::string, SceneRegistry::Builder> builders;
    return builders;
}
}  // namespace

void SceneRegistry::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }

bool SceneRegistry::Has(const std::string& name) { return Builders().count(name) != 0; }

void SceneRegistry::Build(const std::string& name, Scene& scene) {
    auto it = Builders().find(name);
    // An unknown name leaves the scene as it was, without an error.
    if (it != Builders().end()) it->second(scene);
}

std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Builders()) names.push_back(name);
    return names;
}

}  // namespace lodestar
