/*
 * Recycles template instances so that effects need not be built for each use. Spawn takes an
 * object from Next and then places it; Next builds while the template's list is short and
 * otherwise cycles through it. The pool that last ran Awake is the shared one, with a scene search
 * when that reference is empty.
 */
#include "platform/services/ParticlePool.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"

namespace lodestar {

namespace {
Ref<ParticlePool>& Instance() {
    static Ref<ParticlePool> pool;
    return pool;
}
}  // namespace

ParticlePool* ParticlePool::instance() {
    if (!Instance()) Instance() = FindObjectOfType<ParticlePool>();
    return Instance().get();
}

void ParticlePool::Awake() { Instance() = this; }

GameObject* ParticlePool::Next(const Prefab& prefab) {
    if (!prefab.valid()) {
        Log::Warning("ParticlePool: an empty template was asked for");
        return nullptr;
    }
    // Keyed by name alone, so two templates of the same name share one list and its objects.
    Pool& pool = pools_[prefab.name()];
    // Lost objects are dropped first, so the size test counts live ones and replacements get
    // built.
    std::erase_if(pool.objects, [](const Ref<GameObject>& o) { return !o; });
    GameObject* object = nullptr;
    // A poolSize below 1 counts as 1.
    if (static_cast<int>(pool.objects.size()) < std::max(1, poolSize)) {
        object = Instantiate(prefab, transform());
        if (object == nullptr) return nullptr;
        pool.objects.push_back(object);
    } else {
        // With 8 objects, next = 9 picks index 1.
        object = pool.objects[pool.next % pool.objects.size()].get();
        ++pool.next;
        // An earlier Spawn may have moved it under another parent.
        if (object->transform()->parent() != transform()) object->transform()->SetParent(transform(), false);
        // Off and on again restarts its effect.
        object->SetActive(false);
    }
    object->SetActive(true);
    return object;
}

GameObject* ParticlePool::Spawn(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    GameObject* object = Next(prefab);
    if (object == nullptr) return nullptr;
    // Placed before it moves under the parent, so the world position is the one asked for.
    object->transform()->SetPosition(position);
    object->transform()->SetRotation(rotation);
    if (parent != nullptr) object->transform()->SetParent(parent, true);
    return object;
}

int ParticlePool::pooledCount(const std::string& prefabName) const {
    auto it = pools_.find(prefabName);
    return it == pools_.end() ? 0 : static_cast<int>(it->second.objects.size());
}

}  // namespace lodestar
