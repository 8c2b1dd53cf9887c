/*
 * Gives game code its entry points for destroying, keeping, creating and finding objects, all
 * working on the current Engine. Destruction is only queued here. Instantiation runs the prefab's
 * build function inside a BuildScope and attaches the result before that scope closes. Searches
 * share one visitor that walks the engine's scenes in order.
 */
#include "platform/core/Object.h"

#include "platform/core/BuildScope.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace lodestar {

void Object::Destroy(GameObject* object) { Engine::Current().QueueDestroy(object); }

void Object::Destroy(GameObject* object, float seconds) {
    // A zero or negative delay goes the same way as the call without one.
    if (seconds <= 0.0f)
        Engine::Current().QueueDestroy(object);
    else
        Engine::Current().QueueDestroyDelayed(object, seconds);
}

void Object::Destroy(Component* component) { Engine::Current().QueueDestroy(component, false); }

void Object::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr || !object->alive()) return;
    Engine& engine = Engine::Current();
    // The move starts at the topmost ancestor, so passing a child takes its parents and siblings
    // along.
    engine.MoveToScene(object->transform()->root()->gameObject(), engine.persistentScene());
}

GameObject* Object::Instantiate(const Prefab& prefab, Transform* parent) {
    GameObject* root = nullptr;
    {
        // The inner block closes the scope before the return, so the tree is already under its
        // parent when it is woken. A prefab without a build function yields null, which is handed
        // to the caller.
        BuildScope build;
        root = prefab.Build();
        if (root != nullptr && parent != nullptr) root->transform()->SetParent(parent, false);
    }
    return root;
}

GameObject* Object::Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    GameObject* root = nullptr;
    {
        BuildScope build;
        root = prefab.Build();
        if (root != nullptr) {
            // The parent is set first, so the requested position and rotation are written last and
            // replace the placement the build function gave the root.
            if (parent != nullptr) root->transform()->SetParent(parent, false);
            root->transform()->SetPosition(position);
            root->transform()->SetRotation(rotation);
        }
    }
    return root;
}

void Object::VisitFindableComponents(const std::function<bool(Component*)>& visit) {
    Engine& engine = Engine::Current();
    auto visitScene = [&visit](Scene& scene) {
        // True means go on: an unloaded scene is skipped, while false from visit ends the whole
        // search.
        if (!scene.isLoaded()) return true;
        for (const auto& object : scene.objects()) {
            // Children of a destroyed object are found like their Refs read: alive until its OnDestroy.
            if (!object->alive() || !object->activeInHierarchy()) continue;
            for (const auto& c : object->components())
                if (c->alive() && !visit(c.get())) return false;
        }
        return true;
    };
    for (const auto& scene : engine.scenes())
        if (!visitScene(*scene)) return;
    // Visited last, so FindObjectOfType prefers a match in the other scenes.
    visitScene(*engine.persistentScene());
}

}  // namespace lodestar
