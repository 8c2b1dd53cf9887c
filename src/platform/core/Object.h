#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

#include <functional>
#include <memory>
#include <vector>

namespace lodestar {

class Component;
class GameObject;
class Prefab;
class Transform;

// Base of everything the engine owns and game code may keep weak references to.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // False from the moment the object is destroyed.
    bool alive() const { return life_->alive; }
    const std::shared_ptr<Lifetime>& lifetime() const { return life_; }

    // Marks the object dead now (its Refs read none, lookups skip it, it gets no callback but its
    // OnDisable and OnDestroy) and frees it at the end of the frame, so code that destroys its own object
    // may finish its callback. Its children stay alive until then, for Refs and lookups alike, so that
    // its OnDestroy can move them out: a destroyed ladder, elevator car or platform lets go of the
    // character, which survives. The children it still holds once its OnDestroy has run die at once,
    // together, and hear nothing more but their own OnDisable and OnDestroy (where they may let go of
    // theirs). With a delay, the same happens that many seconds of game time later.
    static void Destroy(GameObject* object);
    static void Destroy(GameObject* object, float seconds);
    static void Destroy(Component* component);
    // Moves the object's whole hierarchy into the persistent scene.
    static void DontDestroyOnLoad(GameObject* object);

    static GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    static GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);

    // First live component of type T on an active object, over every loaded scene in load order.
    template <class T>
    static T* FindObjectOfType() {
        T* found = nullptr;
        VisitFindableComponents([&found](Component* c) {
            found = dynamic_cast<T*>(c);
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType() {
        std::vector<T*> all;
        VisitFindableComponents([&all](Component* c) {
            if (auto* t = dynamic_cast<T*>(c)) all.push_back(t);
            return true;
        });
        return all;
    }

protected:
    void MarkDead() { life_->alive = false; }

private:
    friend class Engine;
    // Calls visit on every live component of every live, active object until it returns false.
    static void VisitFindableComponents(const std::function<bool(Component*)>& visit);

    std::shared_ptr<Lifetime> life_ = std::make_shared<Lifetime>();
};

}  // namespace lodestar
