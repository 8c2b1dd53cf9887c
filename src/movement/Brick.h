#pragma once

#include "movement/Platform.h"
#include "platform/core/Ref.h"

namespace lodestar {

class Collider;
class Renderable;
class SpriteParticles;

// Breaks for good when the character's head hits it from below.
class Brick : public Platform {
public:
    Ref<SpriteParticles> particles;
    Ref<Collider> myCollider;
    Ref<Renderable> myRenderer;

    void DoAction(const RaycastCollider& collider, RaycastCharacterController& character) override;
};

}  // namespace lodestar
