#pragma once

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/render/Renderable.h"

#include <string>

namespace lodestar {

class Rigidbody;

// Draws one limb of the ragdoll while the physics has it (its bone's body is not kinematic); the
// animated model is drawn whole the rest of the time.
class RagdollLimb : public Renderable {
public:
    // The bone's body; the one on this object when not set.
    Ref<Rigidbody> body;
    // The limb's picture is artPrefix + limb ("miner/default/" + "limb_head"), drawn side-on.
    std::string artPrefix;
    std::string limb;
    // Where the picture's pivot sits, in the bone's own space.
    Vector3 offset;
    Color color = Color::white();

    void Awake() override;
    void Draw(RenderContext& ctx) override;
};

}  // namespace lodestar
