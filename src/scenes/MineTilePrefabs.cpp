#include "mine/RespawnBlock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/tilemap/PrefabRegistry.h"
#include "scenes/CharacterFixture.h"

// The placed ladder and the respawn pad: a one-cell ladder the character can climb, its object at the
// top of the cell, and the pad, which fixes the start and respawn points when the mine is made.

namespace lodestar {

namespace {

const bool registered = [] {
    PrefabRegistry::Register(Prefab("Ladder", [] { return CharacterFixture::BuildLadder(0.0f, 0.0f, 1); },
                                    Vector3(0.0f, 0.5f, 0.0f)));
    // The start point is one unit above the pad's object and the hub stands the miner 0.25 below the
    // start point (its origin rides 0.25 above its soles). With the object one cell below the pad's
    // centre, the start point is that centre and the miner stands on the pad's floor, as it does at a
    // saved location (the centre of its cell).
    PrefabRegistry::Register(Prefab("RespawnPad", [] {
        GameObject* pad = GameObject::Create("RespawnPad");
        pad->AddComponent<RespawnBlock>();
        return pad;
    }, Vector3(0.0f, -1.0f, 0.0f)));
    return true;
}();

}  // namespace

}  // namespace lodestar
