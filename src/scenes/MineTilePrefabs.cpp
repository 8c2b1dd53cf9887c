#include "mine/RespawnBlock.h"
#include "movement/PlacedLadder.h"
#include "movement/RespawnPoint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/SpriteParticles.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/tilemap/PrefabRegistry.h"
#include "scenes/CharacterFixture.h"
#include "scenes/MineHazardPrefabs.h"

// The tile objects of the mine's item brushes that the character climbs and comes back on: the
// placed ladder and the respawn pad, which also fixes where the character starts. The brushes draw the
// looks; these are what the character touches.

namespace lodestar {

namespace {

// The pad's floor: a slab at the bottom of its cell, which the feet stand on and so make it current.
constexpr float kPadThickness = 0.02f;
// The character's origin rides this far above its soles (its feet probes' rest length).
constexpr float kOriginAboveSoles = 0.25f;

GameObject* BuildRespawnEffect() {
    GameObject* effect = GameObject::Create("RespawnParticle");
    auto* sparks = effect->AddComponent<SpriteParticles>();
    sparks->sprite = ArtLibrary::Find("fx/spark");
    sparks->burstCount = 24;
    sparks->direction = 90.0f;
    sparks->spread = 120.0f;
    sparks->gravity = 2.0f;
    return effect;
}

// One ladder per cell, its object at the top of the cell; PlacedLadder joins a column into one.
GameObject* BuildPlacedLadder() {
    GameObject* ladder = CharacterFixture::BuildLadder(0.0f, 0.0f, 1);
    ladder->AddComponent<PlacedLadder>();
    MineHazardPrefabs::AddLadderFall(ladder);
    return ladder;
}

// At the cell's centre; the character comes back standing on the cell's floor.
GameObject* BuildRespawnPad() {
    GameObject* pad = GameObject::Create("RespawnPad");
    pad->layer = LayerMask::NameToLayer("Background");
    auto* floor = pad->AddComponent<BoxCollider>();
    floor->SetCenter(Vector3(0.0f, -0.5f + kPadThickness * 0.5f, 0.0f));
    floor->SetSize(Vector3(1.0f, kPadThickness, 1.0f));
    auto* point = pad->AddComponent<RespawnPoint>();
    point->respawnPositionOffset = Vector3(0.0f, -0.5f + kPadThickness + kOriginAboveSoles, 0.0f);
    point->respawnParticlePrefab = Prefab("RespawnParticle", BuildRespawnEffect);
    // The block's start point is one unit above it and the hub stands the miner 0.25 below the start
    // point. One unit below the pad's centre, it starts the miner on the pad's floor, in the pad's cell,
    // as a saved location (the centre of the player's cell) does.
    GameObject* block = GameObject::Create("RespawnBlock");
    block->transform()->SetParent(pad->transform(), false);
    block->transform()->SetLocalPosition(Vector3(0.0f, -1.0f, 0.0f));
    block->AddComponent<RespawnBlock>();
    return pad;
}

const bool registered = [] {
    PrefabRegistry::Register(Prefab("Ladder", BuildPlacedLadder, Vector3(0.0f, 0.5f, 0.0f)));
    PrefabRegistry::Register(Prefab("RespawnPad", BuildRespawnPad));
    return true;
}();

}  // namespace

}  // namespace lodestar
