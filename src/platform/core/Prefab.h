#pragma once

#include "platform/core/Vector3.h"

#include <functional>
#include <string>

namespace lodestar {

class GameObject;

// A named factory for an object tree; there are no asset files. The build function creates the root
// (GameObject::Create) and everything under it, and places the root at rootLocalPosition.
class Prefab {
public:
    Prefab() = default;
    Prefab(std::string name, std::function<GameObject*()> build, Vector3 rootLocalPosition = Vector3::zero())
        : name_(std::move(name)), build_(std::move(build)), rootLocalPosition_(rootLocalPosition) {}

    const std::string& name() const { return name_; }
    Vector3 rootLocalPosition() const { return rootLocalPosition_; }
    bool valid() const { return static_cast<bool>(build_); }
    // Use Object::Instantiate, which wakes the tree once it is whole.
    GameObject* Build() const { return build_ ? build_() : nullptr; }

private:
    std::string name_;
    std::function<GameObject*()> build_;
    Vector3 rootLocalPosition_;
};

}  // namespace lodestar
