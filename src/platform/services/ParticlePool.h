#pragma once

#include "platform/core/Component.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

#include <map>
#include <string>
#include <vector>

namespace lodestar {

class GameObject;
class Prefab;
class Transform;

// Hands out effect objects from a template without building one per use: up to poolSize objects per
// template (by the template's name) are built under this object, then the oldest is taken again.
// The object comes back active, so its effect (SpriteParticles) plays anew.
class ParticlePool : public Component {
public:
    int poolSize = 8;

    // The last pool woken in the loaded scenes, or none.
    static ParticlePool* instance();

    // The next object of the template, active, under this pool; the caller places it.
    GameObject* Next(const Prefab& prefab);
    // The same, placed, turned and parented (none: stays under the pool).
    GameObject* Spawn(const Prefab& prefab, const Vector3& position, const Quaternion& rotation = Quaternion::identity(),
                      Transform* parent = nullptr);
    int pooledCount(const std::string& prefabName) const;

    void Awake() override;

private:
    struct Pool {
        std::vector<Ref<GameObject>> objects;
        size_t next = 0;
    };
    std::map<std::string, Pool> pools_;
};

}  // namespace lodestar
