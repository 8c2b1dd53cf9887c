#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lodestar {

class Collider;
class Collision;
class RenderImage;

template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::kExecutionOrder; })
        return T::kExecutionOrder;
    else
        return 0;
}

// Behaviour attached to a GameObject. The engine calls the virtual hooks; a type that must run before or
// after others in every phase declares `static constexpr int kExecutionOrder` (lower runs first).
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Runs the routine's first segment now; later segments resume once per frame after Update.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    // Registers a receiver for GameObject::SendMessage(name).
    void ReceiveMessage(std::string name, std::function<void(std::optional<float>)> handler);

    int executionOrder() const { return executionOrder_; }
    uint64_t creationSequence() const { return sequence_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions of the three per-frame hooks tell the engine this type has none.
    virtual void Update() { flags_ &= ~kHasUpdate; }
    virtual void LateUpdate() { flags_ &= ~kHasLateUpdate; }
    virtual void FixedUpdate() { flags_ &= ~kHasFixedUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collision& /*collision*/) {}
    virtual void OnCollisionExit(Collision& /*collision*/) {}
    // Full-screen image effect of a camera's object: read source, write destination.
    virtual void OnRenderImage(RenderImage& /*source*/, RenderImage& /*destination*/) {}

protected:
    Component() = default;

private:
    friend class Engine;
    friend class GameObject;

    static constexpr uint8_t kHasUpdate = 1, kHasLateUpdate = 2, kHasFixedUpdate = 4;

    GameObject* gameObject_ = nullptr;
    int executionOrder_ = 0;
    uint64_t sequence_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable was called last, not OnDisable
    bool destroyQueued_ = false;
    bool destroyNotified_ = false;  // OnDestroy has run
    uint8_t flags_ = kHasUpdate | kHasLateUpdate | kHasFixedUpdate;
    std::vector<std::pair<std::string, std::function<void(std::optional<float>)>>> messageHandlers_;
};

}  // namespace lodestar

#include "platform/core/GameObject.h"
