#pragma once

#include "platform/core/AsyncOperation.h"
#include "platform/core/EngineConfig.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/TimeState.h"

#include <chrono>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace lodestar {

class Component;
class GameObject;
class Scene;
class Transform;

// Owns the scenes, the clock, the routines and the systems, and runs the frame. One engine is current
// per process at a time (the newest alive); the static facades (Time, SceneManager, ...) reach it.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    Engine(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static bool HasCurrent();

    const EngineConfig& config() const { return config_; }
    TimeState& clock() { return clock_; }
    RoutineScheduler& routines() { return routines_; }
    // Wall-clock seconds since this engine was made.
    double realtimeSinceStartup() const;

    // One frame, in the fixed order: input, clock, starts, fixed steps, Update, routines, scene loads,
    // LateUpdate, render, end of frame.
    void Step();
    void RunFrames(int frames);
    bool inFrame() const { return inFrame_; }
    // Stops the play loop (the window's close button, a quit command).
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Game callbacks run from outside a frame (a widget pressed by a tool or a test): a scene load they
    // ask for waits until the outermost one returns, so it cannot free the widget under its own click.
    void BeginOutsideCallback() { ++waking_; }
    void EndOutsideCallback() { EndWaking(); }

    // Systems, found by their own type and by the type they were added or aliased under:
    // Add<Analytics>(std::make_unique<AnalyticsRecorder>()) answers Get<Analytics>() and
    // Get<AnalyticsRecorder>().
    template <class Key, class T>
    T* Add(std::unique_ptr<T> system) {
        T* raw = system.get();
        systemsByType_[std::type_index(typeid(T))] = raw;
        systemsByType_[std::type_index(typeid(Key))] = static_cast<Key*>(raw);
        systems_.push_back(std::move(system));
        return raw;
    }
    template <class T>
    T* Add(std::unique_ptr<T> system) {
        return Add<T, T>(std::move(system));
    }
    template <class I, class T>
    void Alias(T* system) {
        systemsByType_[std::type_index(typeid(I))] = static_cast<I*>(system);
    }
    template <class T>
    T* Get() const {
        auto it = systemsByType_.find(std::type_index(typeid(T)));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Broadcasts OnApplicationPause to every live component of every active object.
    void SetApplicationPaused(bool paused);

    // Scenes. The persistent scene holds DontDestroyOnLoad objects and is never unloaded.
    Scene* CreateScene(const std::string& name);
    Scene* persistentScene() { return persistentScene_.get(); }
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    Scene* activeScene() const { return activeScene_; }
    void SetActiveScene(Scene* scene) { activeScene_ = scene; }
    void LoadScene(const std::string& name, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode);

    // While a build is open, Awake and OnEnable wait until the outermost build closes, so builders
    // and prefabs can set fields first.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    size_t componentCount() const { return behaviours_.size() + pendingBehaviours_.size(); }

    // Puts into `moved` the transforms whose pose changed (moved, turned, scaled or re-parented) since
    // the last call, each once; their children moved with them. Listed only once TrackMoves was called,
    // so a system that follows moves (the physics world) pays for the moves, not for the world's size.
    void TrackMoves() { tracksMoves_ = true; }
    void TakeMovedTransforms(std::vector<Ref<Transform>>& moved);

private:
    friend class Object;
    friend class Component;
    friend class GameObject;
    friend class Transform;
    friend class Scene;

    struct DelayedDestroy {
        std::shared_ptr<Lifetime> life;
        GameObject* object;
        double at;
    };
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
    };

    Scene* SceneForNewObject();
    void RegisterComponent(Component* component);
    void WakeOrDefer(Component* component);
    void Wake(Component* component);
    void RefreshEnabled(Component* component);
    void RefreshHierarchy(GameObject* object);
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component, bool withObject);
    void QueueDestroyDelayed(GameObject* object, float seconds);
    void MoveToScene(GameObject* object, Scene* scene);

    void ForEachSystem(void (EngineSystem::*hook)());
    void MergePending();
    void RunStarts();
    template <class Fn>
    void RunPhase(uint8_t flag, Fn call);
    void AdvanceClock();
    void AdvanceAsyncLoads();
    void EndOfFrame();
    // Closes a stretch of wake-up callbacks; the outermost one outside a frame runs the waiting loads.
    void EndWaking();
    void FreeDestroyed();
    void NotifyDestroyed(Component* component);
    void DestroyTree(GameObject* object);
    void BuildScene(const std::string& name, LoadSceneMode mode, bool freeNow);
    void UnloadScene(Scene* scene, bool freeNow);

    EngineConfig config_;
    Engine* previous_ = nullptr;
    TimeState clock_;
    RoutineScheduler routines_;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::time_point lastFrame_;
    double fixedAccumulator_ = 0.0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    int buildDepth_ = 0;
    int waking_ = 0;  // Awake, OnEnable, OnDisable or outside-a-frame handler calls under way
    uint64_t nextSequence_ = 1;

    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, void*> systemsByType_;

    std::unique_ptr<Scene> persistentScene_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* buildingScene_ = nullptr;

    // Components with per-frame hooks, sorted by (execution order, creation sequence).
    std::vector<Component*> behaviours_;
    std::vector<Component*> pendingBehaviours_;
    std::vector<Component*> unstarted_;
    std::vector<Component*> deferredWake_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
    std::vector<PendingLoad> pendingLoads_;
    bool tracksMoves_ = false;
    std::vector<Ref<Transform>> movedTransforms_;

};

}  // namespace lodestar
