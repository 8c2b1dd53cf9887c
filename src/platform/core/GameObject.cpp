/*
 * Creates objects inside a scene, attaches their components and passes state changes on to the
 * current engine. Create stores the object in its scene's list before it adds the Transform,
 * because Attach goes on to register each new component with the engine. Message delivery and
 * hierarchy walks both leave out dead objects.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace lodestar {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
    Engine& engine = Engine::Current();
    Scene* scene = engine.SceneForNewObject();
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    object->scene_ = scene;
    scene->objects_.push_back(std::move(owned));
    object->transform_ = object->AddComponent<Transform>();
    return object;
}

void GameObject::Attach(std::unique_ptr<Component> component, int executionOrder) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->executionOrder_ = executionOrder;
    components_.push_back(std::move(component));
    // A component added to a dead object is still stored, so the pointer AddComponent returns
    // stays valid, but it is marked dead and the engine doesn't register it.
    if (!alive()) {
        raw->MarkDead();
        return;
    }
    Engine::Current().RegisterComponent(raw);
}

const GameObject* GameObject::ParentObject() const {
    Transform* parent = transform_->parent();
    return parent != nullptr ? parent->gameObject() : nullptr;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    Engine::Current().RefreshHierarchy(this);
}

void GameObject::SendMessage(std::string_view message, std::optional<float> argument) {
    if (!alive()) return;
    // Handlers are copied out before any of them runs, since a receiver may add components and so
    // reallocate the list being looped over.
    std::vector<std::function<void(std::optional<float>)>> receivers;
    for (const auto& c : components_) {
        if (!c->alive()) continue;
        for (const auto& [name, handler] : c->messageHandlers_)
            if (name == message) receivers.push_back(handler);
    }
    for (auto& receiver : receivers) receiver(argument);
}

void GameObject::VisitHierarchy(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    // Depth first, self first, without recursion: hierarchies may be very deep.
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* go = stack.back();
        stack.pop_back();
        // A skipped object hides its whole subtree, because children are pushed only after this
        // test.
        if (!go->alive() || (!includeInactive && !go->activeInHierarchy_)) continue;
        if (!visit(*go)) return;
        const auto& children = go->transform_->children_;
        // Pushed in reverse so that the first child is popped first: children A, B go on as B, A,
        // and A's subtree is finished before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
    }
}

}  // namespace lodestar
