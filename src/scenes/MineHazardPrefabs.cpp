#include "scenes/MineHazardPrefabs.h"

#include "mine/FallDelay.h"
#include "mine/FallDelay_Bridge.h"
#include "mine/FallingTileLook.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/SpriteParticles.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/tilemap/PrefabRegistry.h"

// The tile objects of the mine's hazards: the falling stone and the bridge piece, which fall when what
// holds them goes away. The brushes draw their looks while they rest; their FallingTileLook draws them
// while they move.

namespace lodestar {

namespace {

// A moving tile is drawn over the resting ones, under the character (10) and the effects (20).
constexpr int kMovingTileOrder = 5;
constexpr int kDustOrder = 20;
// Seconds a stone trembles before it drops; a ladder lets go sooner.
constexpr float kStoneWarning = 0.8f;
constexpr float kLadderWarning = 0.3f;
// The kill zone sits inside the stone's cell, so the stones above and below never touch it.
constexpr float kKillZoneSize = 0.8f;

Prefab Dust(const char* name, int count, float speedMax, float direction, float spread, float lifetime) {
    return Prefab(name, [=] {
        GameObject* effect = GameObject::Create(name);
        auto* dust = effect->AddComponent<SpriteParticles>();
        dust->sprite = ArtLibrary::Find("fx/dust");
        dust->sortingOrder = kDustOrder;
        dust->burstCount = count;
        dust->speedMin = speedMax * 0.3f;
        dust->speedMax = speedMax;
        dust->direction = direction;
        dust->spread = spread;
        dust->lifetime = lifetime;
        dust->gravity = -3.0f;
        dust->radius = 0.4f;
        dust->startColor = Color(0.8f, 0.75f, 0.65f, 0.9f);
        dust->endColor = Color(0.8f, 0.75f, 0.65f, 0.0f);
        return effect;
    });
}

FallingTileLook* AddMovingLook(GameObject* object) {
    auto* look = object->AddComponent<FallingTileLook>();
    look->sortingOrder = kMovingTileOrder;
    return look;
}

GameObject* BuildFallingStone() {
    GameObject* stone = GameObject::Create("FallingStone");
    auto* fall = stone->AddComponent<FallDelay>();
    fall->canKillPlayer = true;
    fall->fallDelay = kStoneWarning;
    // Resting stones stay off until the mine manager tells them to fall (or they start unsupported).
    fall->doFallUpdate = false;
    // Grit trickles down from the crack while it trembles; a puff on both sides when it lands.
    fall->particleEffectPrefab = Dust("RockfallDust", 10, 1.0f, -90.0f, 50.0f, 0.7f);
    fall->LandingParticle = Dust("StoneLandingDust", 14, 2.0f, 90.0f, 160.0f, 0.5f);
    AddMovingLook(stone);
    // The kill zone meets the character and loose ore; the mine's own tiles leave it alone.
    stone->layer = LayerMask::NameToLayer("FallingTile");
    auto* killZone = stone->AddComponent<BoxCollider>();
    killZone->SetIsTrigger(true);
    killZone->SetSize(Vector3(kKillZoneSize, kKillZoneSize, 1.0f));
    // Switched on while the stone falls.
    killZone->SetEnabled(false);
    return stone;
}

GameObject* BuildBridge() {
    GameObject* bridge = GameObject::Create("Bridge");
    bridge->AddComponent<FallDelay_Bridge>()->fallDelay = kStoneWarning;
    AddMovingLook(bridge);
    return bridge;
}

}  // namespace

void MineHazardPrefabs::AddLadderFall(GameObject* ladder) {
    auto* fall = ladder->AddComponent<FallDelay>();
    fall->isLadder = true;
    fall->fallDelay = kLadderWarning;
    fall->doFallUpdate = false;
    for (BoxCollider* step : ladder->GetComponentsInChildren<BoxCollider>()) fall->LadderStepColliders.push_back(step);
    AddMovingLook(ladder);
}

namespace {

const bool registered = [] {
    PrefabRegistry::Register(Prefab("FallingStone", BuildFallingStone));
    PrefabRegistry::Register(Prefab("Bridge", BuildBridge));
    return true;
}();

}  // namespace

}  // namespace lodestar
