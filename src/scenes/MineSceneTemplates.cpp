#include "scenes/MineSceneTemplates.h"

#include "mine/DroppedBackpack.h"
#include "mine/FOWRevealer.h"
#include "mine/FallDelay_NonTile.h"
#include "mine/MineGenerator.h"
#include "mine/MineManager.h"
#include "mine/Ore.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/SpriteParticles.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/render/art/WorldPalette.h"
#include "platform/services/ParticlePool.h"
#include "scenes/MineWorlds.h"

#include <fmt/format.h>

#include <string>

namespace lodestar {

namespace {

// Effects draw over the tiles.
constexpr int kEffectOrder = 20;
constexpr Color kRadarGreen(0.5f, 1.0f, 0.8f);

struct BurstLook {
    const char* sprite = "fx/dust";
    Color tint = Color::white();
    int count = 10;
    float speedMin = 1.0f, speedMax = 3.0f;
    float lifetime = 0.5f;
    float gravity = -6.0f;
    float size = 1.0f;
    bool loop = false;
};

Prefab Burst(const std::string& name, const BurstLook& look) {
    return Prefab(name, [name, look] {
        GameObject* effect = GameObject::Create(name);
        auto* particles = effect->AddComponent<SpriteParticles>();
        particles->sprite = ArtLibrary::Find(look.sprite);
        particles->sortingOrder = kEffectOrder;
        particles->burstCount = look.count;
        particles->speedMin = look.speedMin;
        particles->speedMax = look.speedMax;
        particles->lifetime = look.lifetime;
        particles->gravity = look.gravity;
        particles->startSize = look.size;
        particles->startColor = look.tint;
        particles->endColor = Color(look.tint.r, look.tint.g, look.tint.b, 0.0f);
        if (look.loop) {
            particles->loop = true;
            particles->rate = 6.0f;
            particles->deactivateWhenDone = false;
        }
        return effect;
    });
}

// Crumbles are dust of the broken tile's colour; pickaxe hits a few sparks with grit.
Prefab Crumble(const std::string& name, Color tint) {
    return Burst(name, {.tint = tint, .count = 14, .lifetime = 0.6f});
}
Prefab Hit(const std::string& name, Color tint) {
    return Burst(name, {.tint = tint, .count = 5, .speedMin = 1.5f, .speedMax = 3.5f, .lifetime = 0.25f, .gravity = -4.0f,
                        .size = 0.7f});
}

GameObject* Body(GameObject* object, float mass) {
    auto* body = object->AddComponent<Rigidbody>();
    body->SetMass(mass);
    body->SetDrag(0.5f);
    return object;
}

}  // namespace

Prefab MineSceneTemplates::OrePickup(TileOre_ENUM kind) {
    const std::string name = "Ore " + TileOre_ENUMName(kind);
    return Prefab(name, [name, kind] {
        GameObject* pickup = GameObject::Create(name);
        pickup->layer = LayerMask::NameToLayer("Ore");
        auto* look = pickup->AddComponent<SpriteRenderer>();
        look->sprite = ArtLibrary::Find("pickup/" + ArtLibrary::OreKinds().at(static_cast<size_t>(kind)));
        look->sortingOrder = kEffectOrder - 1;
        pickup->AddComponent<Ore>()->type = kind;
        auto* shape = pickup->AddComponent<SphereCollider>();
        shape->SetRadius(kind == TileOre_ENUM::BigBox ? 0.45f : 0.3f);
        // The map pickup doubles as the artefact radar's marker on a buried artefact, so it stays
        // where it is put instead of being pushed out of the rock.
        if (kind == TileOre_ENUM::Map) {
            shape->SetIsTrigger(true);
            return pickup;
        }
        return Body(pickup, 1.0f);
    });
}

void MineSceneTemplates::SetUpMineManager(MineManager& manager) {
    manager.ore_prefabs.clear();
    for (int kind = 0; kind < static_cast<int>(TileOre_ENUM::Num_Ores); ++kind)
        manager.ore_prefabs.push_back(OrePickup(static_cast<TileOre_ENUM>(kind)));

    // A bag a dead miner left, brought back by the game load; it rests on the floor like the ore.
    manager.droppedBagPrefab = Prefab("DroppedBackpack", [] {
        GameObject* bag = GameObject::Create("DroppedBackpack");
        bag->layer = LayerMask::NameToLayer("Ore");
        auto* look = bag->AddComponent<SpriteRenderer>();
        look->sprite = ArtLibrary::Find("hud/backpack");
        look->sortingOrder = kEffectOrder - 1;
        bag->AddComponent<DroppedBackpack>();
        bag->AddComponent<SphereCollider>()->SetRadius(0.35f);
        return Body(bag, 1.0f);
    });

    // The charge and the bot as far as their own behaviour is built: a thrown stick, a lamp on wheels.
    manager.dynamitePrefab = Prefab("Dynamite", [] {
        GameObject* charge = GameObject::Create("Dynamite");
        charge->layer = LayerMask::NameToLayer("OtherPhysics");
        charge->AddComponent<SpriteRenderer>()->sprite = ArtLibrary::Find("item/dynamite");
        charge->AddComponent<BoxCollider>()->SetSize(Vector3(0.5f, 0.5f, 1.0f));
        return Body(charge, 1.0f);
    });
    manager.pbotPrefab = Prefab("ProspectorBot", [] {
        GameObject* bot = GameObject::Create("ProspectorBot");
        bot->AddComponent<SpriteRenderer>()->sprite = ArtLibrary::Find("item/prospector");
        bot->AddComponent<FOWRevealer>()->range = Vector2(5.0f, 5.0f);
        // It drops to the floor of the cell it is put in, and further when that is dug away.
        bot->AddComponent<FallDelay_NonTile>();
        return bot;
    });

    const WorldPalette& rock = WorldPalette::For("meteor");
    manager.stoneFallCrumbleParticlePrefab = Crumble("StoneFallCrumble", rock.stoneFall);
    manager.stoneFallPickaxeHitParticlePrefab = Hit("StoneFallPickaxeHit", rock.stoneFall);
    manager.stoneNoFallCrumbleParticlePrefab = Crumble("StoneNoFallCrumble", rock.stoneNoFall);
    manager.stoneNoFallPickaxeHitParticlePrefab = Hit("StoneNoFallPickaxeHit", rock.stoneNoFall);
    manager.boxCrumbleParticlePrefab = Crumble("BoxCrumble", Color(0.75f, 0.55f, 0.3f));
    manager.boxPickaxeHitParticlePrefab = Hit("BoxPickaxeHit", Color(0.75f, 0.55f, 0.3f));
    manager.mineLaserHitParticlePrefab = Burst("MineLaserHit", {.sprite = "fx/spark", .tint = Color(1.0f, 0.5f, 0.4f), .count = 8, .speedMin = 2.0f,
                                                              .speedMax = 4.0f, .lifetime = 0.3f});
    manager.artifactRadarParticlePrefab =
        Burst("ArtifactRadar", {.sprite = "fx/spark", .tint = kRadarGreen, .count = 40, .speedMin = 3.0f, .speedMax = 6.0f,
                                  .lifetime = 0.8f, .gravity = 0.0f, .size = 1.2f});
    manager.artifactRadarParticleLoopPrefab =
        Burst("ArtifactRadarLoop", {.sprite = "fx/spark", .tint = kRadarGreen, .count = 4, .speedMin = 0.3f,
                                      .speedMax = 0.8f, .lifetime = 1.0f, .gravity = 0.5f, .loop = true});
    manager.buildSmokeParticlePrefab = Burst("BuildSmoke", {.tint = Color(0.9f, 0.9f, 0.85f), .count = 16, .speedMin = 0.5f,
                                                               .speedMax = 1.5f, .lifetime = 0.8f, .gravity = 1.0f, .size = 1.3f});
    manager.bigBoxOpenParticlePrefab = Burst("BigBoxOpen", {.sprite = "fx/spark", .tint = Color(1.0f, 0.85f, 0.3f), .count = 30,
                                                               .speedMin = 2.0f, .speedMax = 5.0f, .lifetime = 0.9f});
}

void MineSceneTemplates::SetUpGeneratorEffects(MineGenerator& generator) {
    generator.SpawnSystems.clear();
    generator.groundCrumbleParticlePrefabArray.clear();
    generator.groundPickaxeHitParticlePrefabArray.clear();
    for (int set = 0; set < MineWorlds::kBrushSets; ++set) {
        const std::string family = MineWorlds::BrushSetFamily(set);
        const std::string spawner = "SpawnSystem " + family;
        generator.SpawnSystems.push_back(Prefab(spawner, [spawner] {
            GameObject* pool = GameObject::Create(spawner);
            pool->AddComponent<ParticlePool>();
            return pool;
        }));
        const Color ground = WorldPalette::For(family).band[0];
        generator.groundCrumbleParticlePrefabArray.push_back(Crumble("GroundCrumble " + family, ground));
        generator.groundPickaxeHitParticlePrefabArray.push_back(Hit("GroundPickaxeHit " + family, ground));
    }
}

}  // namespace lodestar
