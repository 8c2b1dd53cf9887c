/*
 * Declares the scene node that owns its components and answers typed searches over them.
 * Components enter through AddComponent, which builds one and hands it to Attach together with the
 * execution order of its type. Searches on one object scan its list, those over children run a
 * callback through VisitHierarchy, and those over parents climb by ParentObject. Component's own
 * search templates forward to the object it is attached to.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lodestar {

class Scene;
class Transform;

// A named node of a scene: a transform plus components.
class GameObject : public Object {
public:
    // In the scene being built, else the active scene.
    static GameObject* Create(std::string name = "GameObject");
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }

    template <class T, class... CtorArgs>
    T* AddComponent(CtorArgs&&... args) {
        // The raw pointer is taken before ownership moves into Attach; callers get a pointer they
        // must not delete.
        auto owned = std::make_unique<T>(std::forward<CtorArgs>(args)...);
        T* component = owned.get();
        Attach(std::move(owned), ExecutionOrderOf<T>());
        return component;
    }

    template <class T>
    T* GetComponent() const {
        // Matching is by dynamic_cast, so T may be a base class or an interface. With several
        // matches, the one attached first wins, and dead components are passed over.
        for (const auto& c : components_)
            if (c->alive())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (c->alive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Self first, then children depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&found](const GameObject& go) {
            found = go.GetComponent<T>();
            // Returning false ends the walk, so the search stops at the first object that has a
            // match.
            return found == nullptr;
        });
        return found;
    }
    // Walks in the same order as GetComponentInChildren but doesn't stop at a match. An object
    // with two matches adds both, in attach order, before its children are visited.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitHierarchy(includeInactive, [&out](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // Self first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent() const;

    // Calls every receiver of this name on this object's components; no receiver is no error.
    void SendMessage(std::string_view message, std::optional<float> argument = std::nullopt);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Scene;
    friend class Transform;

    explicit GameObject(std::string objectName);
    void Attach(std::unique_ptr<Component> component, int executionOrder);
    const GameObject* ParentObject() const;
    void VisitHierarchy(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

    // Set by Create once AddComponent returns, so it is still null while the Transform itself is
    // being registered.
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    // Kept as a flag so that a walk can test each object without climbing its parents. SetActive
    // writes only activeSelf_ and leaves the rest to Engine::RefreshHierarchy.
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    // Owns the components in attach order, which is also the order of searches and message
    // delivery.
    std::vector<std::unique_ptr<Component>> components_;
};


template <class T>
T* GameObject::GetComponentInParent() const {
    // Inactive parents are searched too, as only the liveness of components is tested.
    for (const GameObject* go = this; go != nullptr; go = go->ParentObject())
        if (T* found = go->GetComponent<T>()) return found;
    return nullptr;
}

// These are defined here, not beside Component, because their bodies need the complete GameObject
// type.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace lodestar

#include "platform/core/Transform.h"
