#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

#include <cstdint>
#include <vector>

namespace lodestar {

// Carries the star travelled to from the galaxy into the star-system scene.
class StarSystemManager : public Singleton<StarSystemManager> {
public:
    // The instance kept across scene loads.
    static inline Ref<StarSystemManager> lm;

    // The planets of the star travelled to.
    std::vector<int32_t> planetSeedList;

    void Awake() override;
};

}  // namespace lodestar
