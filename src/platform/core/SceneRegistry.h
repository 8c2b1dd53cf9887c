#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lodestar {

class Scene;

// Scene builders by name, for the whole process; scene files register theirs at start-up.
class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;
    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    static void Build(const std::string& name, Scene& scene);
    static std::vector<std::string> Names();
};

}  // namespace lodestar
