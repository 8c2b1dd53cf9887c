#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace lodestar {

class Renderable;
class SpriteParticles;

// A pickup for kit characters: touched by a hit box, it is collected, sparkles and disappears.
class Collectable : public Component {
public:
    // The pickup's picture; its object may be a loose body of its own.
    Ref<Renderable> myRenderer;
    Ref<SpriteParticles> particles;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace lodestar
