/*
 * Creates scenes and finds their root objects by scanning the whole object list.
 */
#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"

namespace lodestar {

Scene::Scene(std::string name) : name_(std::move(name)) {}

// Defined here because destroying the unique_ptr elements needs GameObject to be complete.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_)
        if (object->alive() && object->transform()->parent() == nullptr) roots.push_back(object.get());
    return roots;
}

}  // namespace lodestar
