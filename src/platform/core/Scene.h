/*
 * Declares the container that holds a scene's objects through unique_ptr, while callers get plain
 * pointers or a read-only view; Engine and GameObject, as friends, can change the list directly.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lodestar {

class GameObject;

// A loaded scene: owns its objects, in creation order.
class Scene {
public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

private:
    friend class Engine;
    friend class GameObject;

    std::string name_;
    bool loaded_ = true;
    // Pointers handed out by GetRootGameObjects stay valid only while their entries remain here.
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace lodestar
