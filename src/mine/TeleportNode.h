#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace lodestar {

class Collider;
class Transform;

// The teleporter's node in the mine. Standing on it offers the node teleport button, which sends the
// character back up to the surface pad.
class TeleportNode : public Component {
public:
    // The character's collider while it stands on the node.
    Ref<Collider> col;

    // Moves the character on the node to the pad (the pad's operation plays the sound).
    void TeleportToSurface();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Lets go of the platform the character rides, if any, and puts it at `position`: a platform that
    // carries it (an elevator car) stays behind. Shared with the pad.
    static void MoveCharacter(Collider& character, const Vector3& position);
};

}  // namespace lodestar
