#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/tilemap/PrefabRegistry.h"
#include "scenes/CharacterFixture.h"

// The placed ladder and the respawn pad: a one-cell ladder the character can climb, its object at the
// top of the cell, and the pad's object, which its respawn parts join when they are built.

namespace lodestar {

namespace {

const bool registered = [] {
    PrefabRegistry::Register(Prefab("Ladder", [] { return CharacterFixture::BuildLadder(0.0f, 0.0f, 1); },
                                    Vector3(0.0f, 0.5f, 0.0f)));
    PrefabRegistry::Register(Prefab("RespawnPad", [] { return GameObject::Create("RespawnPad"); }));
    return true;
}();

}  // namespace

}  // namespace lodestar
