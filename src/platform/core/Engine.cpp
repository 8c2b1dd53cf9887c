#include "platform/core/Engine.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <utility>

namespace lodestar {

namespace {
Engine* gCurrent = nullptr;

bool RunsBefore(const Component* a, const Component* b) {
    if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
    return a->creationSequence() < b->creationSequence();
}
}  // namespace

Engine::Engine(EngineConfig config) : config_(config), previous_(gCurrent) {
    gCurrent = this;
    started_ = lastFrame_ = std::chrono::steady_clock::now();
    persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad");
}

Engine::~Engine() {
    // Objects go before the systems they may call from OnDestroy.
    for (auto& scene : scenes_) UnloadScene(scene.get(), true);
    UnloadScene(persistentScene_.get(), true);
    FreeDestroyed();
    // What an OnDestroy made just now is freed without callbacks, but like everything else it reads as
    // dead first: a static Ref may still point at it.
    auto markAll = [](Scene& scene) {
        for (const auto& object : scene.objects_) {
            object->MarkDead();
            for (const auto& c : object->components_) c->MarkDead();
        }
    };
    for (auto& scene : scenes_) markAll(*scene);
    markAll(*persistentScene_);
    scenes_.clear();
    persistentScene_.reset();
    while (!systems_.empty()) systems_.pop_back();
    gCurrent = previous_;
}

Engine& Engine::Current() { return *gCurrent; }
bool Engine::HasCurrent() { return gCurrent != nullptr; }

double Engine::realtimeSinceStartup() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

// ---- frame ----

void Engine::ForEachSystem(void (EngineSystem::*hook)()) {
    // By index: a hook may install another system lazily.
    for (size_t i = 0; i < systems_.size(); ++i) (systems_[i].get()->*hook)();
}

void Engine::Step() {
    inFrame_ = true;
    ForEachSystem(&EngineSystem::BeginFrame);
    AdvanceClock();
    RunStarts();

    fixedAccumulator_ += clock_.deltaTime;
    int fixedSteps = 0;
    // A hair of slack so float noise does not skip a step the clock owes.
    while (clock_.timeScale > 0.0f && fixedAccumulator_ + 1e-7 >= clock_.fixedDeltaTime && fixedSteps < 5) {
        fixedAccumulator_ -= clock_.fixedDeltaTime;
        ++fixedSteps;
        clock_.inFixedStep = true;
        RunPhase(Component::kHasFixedUpdate, [](Component* c) { c->FixedUpdate(); });
        ForEachSystem(&EngineSystem::FixedStep);
        clock_.inFixedStep = false;
    }
    if (fixedSteps == 5) fixedAccumulator_ = std::min(fixedAccumulator_, static_cast<double>(clock_.fixedDeltaTime));

    RunPhase(Component::kHasUpdate, [](Component* c) { c->Update(); });
    routines_.ResumeReady();
    AdvanceAsyncLoads();
    RunPhase(Component::kHasLateUpdate, [](Component* c) { c->LateUpdate(); });
    ForEachSystem(&EngineSystem::Render);
    EndOfFrame();
    inFrame_ = false;
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void Engine::AdvanceClock() {
    auto now = std::chrono::steady_clock::now();
    float real = config_.frameStep > 0.0f ? config_.frameStep
                                          : static_cast<float>(std::chrono::duration<double>(now - lastFrame_).count());
    lastFrame_ = now;
    ++clock_.frameCount;
    clock_.unscaledDeltaTime = std::min(real, clock_.maximumDeltaTime);
    clock_.deltaTime = clock_.unscaledDeltaTime * clock_.timeScale;
    clock_.smoothDeltaTime = clock_.frameCount == 1 ? clock_.deltaTime
                                                     : clock_.smoothDeltaTime * 0.8f + clock_.deltaTime * 0.2f;
    clock_.time += clock_.deltaTime;
    clock_.unscaledTime += clock_.unscaledDeltaTime;
}

void Engine::MergePending() {
    if (pendingBehaviours_.empty()) return;
    // New components have the highest sequence numbers; each goes behind its order group.
    for (Component* c : pendingBehaviours_) {
        auto at = std::upper_bound(behaviours_.begin(), behaviours_.end(), c, RunsBefore);
        behaviours_.insert(at, c);
    }
    pendingBehaviours_.clear();
}

void Engine::RunStarts() {
    // A Start may add components; they start in the same pass.
    while (true) {
        std::vector<Component*> ready, waiting;
        for (Component* c : unstarted_) {
            if (!c->alive()) continue;
            (c->awoken_ && c->isActiveAndEnabled() ? ready : waiting).push_back(c);
        }
        unstarted_ = std::move(waiting);
        if (ready.empty()) return;
        std::stable_sort(ready.begin(), ready.end(), RunsBefore);
        for (Component* c : ready) {
            if (!c->alive() || !c->isActiveAndEnabled()) {
                unstarted_.push_back(c);
                continue;
            }
            c->started_ = true;
            c->Start();
        }
    }
}

template <class Fn>
void Engine::RunPhase(uint8_t flag, Fn call) {
    MergePending();
    // Indexing: components added during the phase land in the pending list, so this one is stable.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Component* c = behaviours_[i];
        if ((c->flags_ & flag) == 0 || !c->started_ || !c->enabled_ || !c->alive() ||
            !c->gameObject_->activeInHierarchy_)
            continue;
        call(c);
    }
}

void Engine::AdvanceAsyncLoads() {
    auto loads = asyncLoads_;
    for (auto& op : loads) {
        if (op->loadedFrame_ < 0) {
            op->loadedFrame_ = clock_.frameCount;
            op->progress_ = 0.9f;
        } else if (op->allowSceneActivation && clock_.frameCount > op->loadedFrame_) {
            BuildScene(op->sceneName_, op->mode_, false);
            op->progress_ = 1.0f;
            op->done_ = true;
        }
    }
    std::erase_if(asyncLoads_, [](const std::shared_ptr<AsyncOperation>& op) { return op->done_; });
}

void Engine::EndOfFrame() {
    for (size_t i = 0; i < delayedDestroys_.size();) {
        DelayedDestroy& d = delayedDestroys_[i];
        if (!d.life->alive) {
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
        } else if (clock_.time >= d.at) {
            GameObject* object = d.object;
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
            QueueDestroy(object);
        } else {
            ++i;
        }
    }
    FreeDestroyed();
    // Freed transforms leave the moved list, which nothing may take while the game is paused.
    std::erase_if(movedTransforms_, [](const Ref<Transform>& t) { return !t; });
    std::erase_if(scenes_, [](const std::unique_ptr<Scene>& s) { return !s->loaded_ && s->objects_.empty(); });
    auto loads = std::move(pendingLoads_);
    pendingLoads_.clear();
    for (auto& load : loads) BuildScene(load.name, load.mode, true);
    ForEachSystem(&EngineSystem::EndFrame);
}

void Engine::TakeMovedTransforms(std::vector<Ref<Transform>>& moved) {
    // Swapped, so both lists keep their room: this runs before every physics query.
    moved.clear();
    moved.swap(movedTransforms_);
    for (const Ref<Transform>& t : moved)
        if (t) t->movedListed_ = false;
}

void Engine::EndWaking() {
    --waking_;
    if (inFrame_ || buildDepth_ > 0 || waking_ > 0) return;
    // Loads asked for while objects were waking up outside a frame (the first scene's Awake may move on
    // at once) run now that every one of them has woken.
    while (!pendingLoads_.empty()) {
        PendingLoad load = pendingLoads_.front();
        pendingLoads_.erase(pendingLoads_.begin());
        BuildScene(load.name, load.mode, true);
    }
}

// ---- components ----

Scene* Engine::SceneForNewObject() {
    if (buildingScene_ != nullptr) return buildingScene_;
    if (activeScene_ == nullptr) activeScene_ = CreateScene("Untitled");
    return activeScene_;
}

Scene* Engine::CreateScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(name));
    if (activeScene_ == nullptr) activeScene_ = scenes_.back().get();
    return scenes_.back().get();
}

void Engine::RegisterComponent(Component* component) {
    component->sequence_ = nextSequence_++;
    if (dynamic_cast<Transform*>(component) == nullptr) {
        pendingBehaviours_.push_back(component);
        unstarted_.push_back(component);
    } else {
        component->flags_ = 0;
        component->started_ = true;
    }
    WakeOrDefer(component);
}

void Engine::WakeOrDefer(Component* component) {
    if (component->awoken_ || !component->gameObject_->activeInHierarchy_) return;
    if (buildDepth_ > 0) {
        deferredWake_.push_back(component);
        return;
    }
    Wake(component);
}

void Engine::Wake(Component* component) {
    if (component->awoken_ || !component->alive() || !component->gameObject_->activeInHierarchy_) return;
    ++waking_;
    component->awoken_ = true;
    component->Awake();
    RefreshEnabled(component);
    EndWaking();
}

void Engine::EndBuild() {
    if (--buildDepth_ > 0) return;
    ++waking_;
    auto batch = std::move(deferredWake_);
    deferredWake_.clear();
    std::stable_sort(batch.begin(), batch.end(), RunsBefore);
    for (Component* c : batch) Wake(c);
    EndWaking();
}

void Engine::RefreshEnabled(Component* component) {
    bool want = component->awoken_ && component->alive() && component->isActiveAndEnabled();
    if (want == component->enableNotified_) return;
    ++waking_;
    component->enableNotified_ = want;
    if (want)
        component->OnEnable();
    else
        component->OnDisable();
    EndWaking();
}

void Engine::RefreshHierarchy(GameObject* object) {
    ++waking_;
    // Depth first, without recursion: hierarchies may be very deep. A subtree whose root keeps its
    // state keeps it throughout, so the walk stops there.
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        Transform* parent = go->transform_->parent_;
        bool active = go->activeSelf_ && (parent == nullptr || parent->gameObject_->activeInHierarchy_);
        if (active == go->activeInHierarchy_) continue;
        go->activeInHierarchy_ = active;
        // Copy: a callback may add components.
        std::vector<Component*> components;
        for (auto& c : go->components_) components.push_back(c.get());
        for (Component* c : components) {
            if (active) WakeOrDefer(c);
            if (c->awoken_) RefreshEnabled(c);
        }
        const auto& children = go->transform_->children_;
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject_);
    }
    EndWaking();
}

void Engine::SetApplicationPaused(bool paused) {
    std::vector<Component*> all;
    Object::VisitFindableComponents([&all](Component* c) {
        all.push_back(c);
        return true;
    });
    for (Component* c : all)
        if (c->alive()) c->OnApplicationPause(paused);
}

// ---- destruction ----

void Engine::QueueDestroy(GameObject* object) {
    if (object == nullptr || object->destroyQueued_) return;
    object->destroyQueued_ = true;
    object->MarkDead();
    for (auto& c : object->components_) QueueDestroy(c.get(), true);
    destroyQueue_.push_back(object);
}

void Engine::QueueDestroy(Component* component, bool withObject) {
    if (component == nullptr || component->destroyQueued_) return;
    if (!withObject && dynamic_cast<Transform*>(component) != nullptr) {
        Log::Error("A Transform cannot be destroyed on its own; destroy its GameObject");
        return;
    }
    component->destroyQueued_ = true;
    component->MarkDead();
    routines_.EndWith(component);
    if (!withObject) componentDestroyQueue_.push_back(component);
}

void Engine::QueueDestroyDelayed(GameObject* object, float seconds) {
    if (object == nullptr || !object->alive()) return;
    delayedDestroys_.push_back({object->lifetime(), object, clock_.time + seconds});
}

void Engine::FreeDestroyed() {
    // Callbacks first, for everything they destroy in turn; then the lists lose the dead in one sweep
    // each, while their memory is still there to ask; the memory goes last.
    std::vector<Component*> components;
    bool any = false;
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        any = true;
        for (Component* c : std::exchange(componentDestroyQueue_, {})) {
            NotifyDestroyed(c);
            components.push_back(c);
        }
        for (GameObject* object : std::exchange(destroyQueue_, {})) DestroyTree(object);
    }
    if (!any) return;
    auto dead = [](Component* c) { return !c->alive(); };
    std::erase_if(behaviours_, dead);
    std::erase_if(pendingBehaviours_, dead);
    std::erase_if(unstarted_, dead);
    std::erase_if(deferredWake_, dead);
    // A component destroyed on its own leaves its object; one whose object died goes with the object.
    for (Component* c : components) {
        GameObject* go = c->gameObject_;
        if (go->alive())
            std::erase_if(go->components_, [c](const std::unique_ptr<Component>& owned) { return owned.get() == c; });
    }
    auto freeDead = [](Scene& scene) {
        for (const auto& object : scene.objects_) {
            Transform* parent = object->transform_->parent_;
            if (!object->alive() && parent != nullptr && parent->alive()) std::erase(parent->children_, object->transform_);
        }
        std::erase_if(scene.objects_, [](const std::unique_ptr<GameObject>& o) { return !o->alive(); });
    };
    for (auto& scene : scenes_) freeDead(*scene);
    freeDead(*persistentScene_);
}

void Engine::NotifyDestroyed(Component* component) {
    if (component->destroyNotified_) return;
    component->destroyNotified_ = true;
    if (component->enableNotified_) {
        component->enableNotified_ = false;
        component->OnDisable();
    }
    component->OnDestroy();
}

void Engine::DestroyTree(GameObject* object) {
    // Depth first, without recursion: hierarchies may be very deep. Each object's callbacks run before
    // its children go; the children it still holds after them die at once, all together, so none of
    // them hears anything more than its own OnDisable and OnDestroy (in which it may let go of its own
    // children in turn).
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        std::vector<Component*> components;
        for (auto& c : go->components_) components.push_back(c.get());
        for (Component* c : components) {
            if (c->enableNotified_ && !c->destroyNotified_) {
                c->enableNotified_ = false;
                c->OnDisable();
            }
        }
        for (Component* c : components) NotifyDestroyed(c);
        const auto& children = go->transform_->children_;
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            GameObject* child = (*it)->gameObject_;
            if (child->destroyQueued_) continue;  // destroyed on its own: its turn comes from the queue
            child->destroyQueued_ = true;
            child->MarkDead();
            for (auto& c : child->components_) QueueDestroy(c.get(), true);
            stack.push_back(child);
        }
    }
}

void Engine::MoveToScene(GameObject* object, Scene* scene) {
    if (object->scene_ == scene) return;
    // The whole subtree, without recursion; each scene it leaves is searched once.
    std::vector<Scene*> left;
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        if (go->scene_ != scene) {
            if (std::find(left.begin(), left.end(), go->scene_) == left.end()) left.push_back(go->scene_);
            go->scene_ = scene;
        }
        for (Transform* child : go->transform_->children_) stack.push_back(child->gameObject_);
    }
    for (Scene* from : left) {
        auto moving = std::stable_partition(from->objects_.begin(), from->objects_.end(),
                                            [scene](const auto& o) { return o->scene_ != scene; });
        for (auto it = moving; it != from->objects_.end(); ++it) scene->objects_.push_back(std::move(*it));
        from->objects_.erase(moving, from->objects_.end());
    }
}

// ---- scenes ----

void Engine::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!SceneRegistry::Has(name)) {
        Log::Error("Scene '" + name + "' is not registered");
        return;
    }
    // Inside a frame, or while objects wake up, the scenes in use must not be freed under the callers:
    // the load waits for the end of the frame, or until the wake-up is over.
    if (inFrame_ || buildDepth_ > 0 || waking_ > 0)
        pendingLoads_.push_back({name, mode});
    else
        BuildScene(name, mode, true);
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>(name, mode);
    if (!SceneRegistry::Has(name)) {
        Log::Error("Scene '" + name + "' is not registered");
        return op;
    }
    asyncLoads_.push_back(op);
    return op;
}

void Engine::UnloadScene(Scene* scene, bool freeNow) {
    scene->loaded_ = false;
    for (GameObject* root : scene->GetRootGameObjects()) QueueDestroy(root);
    if (freeNow) FreeDestroyed();
}

void Engine::BuildScene(const std::string& name, LoadSceneMode mode, bool freeNow) {
    if (mode == LoadSceneMode::Single) {
        for (auto& scene : scenes_) UnloadScene(scene.get(), false);
        if (freeNow) FreeDestroyed();
        // Unloaded scenes stay listed until their objects are freed at the end of the frame.
        std::erase_if(scenes_, [](const std::unique_ptr<Scene>& s) { return !s->loaded_ && s->objects_.empty(); });
        activeScene_ = nullptr;
    }
    Scene* scene = CreateScene(name);
    if (mode == LoadSceneMode::Single) activeScene_ = scene;
    Scene* previousBuilding = buildingScene_;
    buildingScene_ = scene;
    BeginBuild();
    SceneRegistry::Build(name, *scene);
    buildingScene_ = previousBuilding;
    EndBuild();
}

}  // namespace lodestar
