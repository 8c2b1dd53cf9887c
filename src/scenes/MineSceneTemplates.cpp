/*
 * Describes the mine's loose objects and effects in code. A template here is a Prefab, a name
 * paired with a lambda that creates the object and adds its components, so whatever the lambda
 * needs is captured by value or made inside it. Burst underlies the simple particle effects, Body
 * and Child assemble the larger objects, and Teleporter makes the arch that the node and the
 * surface pad share. SetUpMineManager and SetUpGeneratorEffects store the templates in the object
 * they are given, replacing what was there, and must run before the mine hands any out.
 * BuildTeleportSurface alone makes a live object at once.
 */
#include "scenes/MineSceneTemplates.h"

#include "mine/DroppedBackpack.h"
#include "mine/Dynamite.h"
#include "mine/FOWRevealer.h"
#include "mine/FallDelay_NonTile.h"
#include "mine/MineGenerator.h"
#include "mine/MineManager.h"
#include "mine/Ore.h"
#include "mine/ProspectorBot.h"
#include "mine/TeleportNode.h"
#include "mine/TeleportSurface.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/SpriteParticles.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/render/art/WorldPalette.h"
#include "platform/services/FloatingTextFollower.h"
#include "platform/services/ParticlePool.h"
#include "platform/ui/Button.h"
#include "scenes/MineWorlds.h"
#include "ui/UIManager_HUD.h"

#include <fmt/format.h>

#include <string>

namespace lodestar {

namespace {

// Effects draw over the tiles and the miner (10); the teleporter's arch stands behind him.
constexpr int kEffectOrder = 20;
constexpr int kBehindMinerOrder = 5;
// Shared by the one-shot and the looping artefact radar effects, so that the two match.
constexpr Color kRadarGreen(0.5f, 1.0f, 0.8f);

// The settings of a Burst that differ from effect to effect. Callers name just the fields they
// change, and designated initialisers must follow the order of declaration, so moving a field here
// breaks the calls below.
struct BurstLook {
    // Copying the struct copies this pointer and not the text, so it has to point at something
    // that outlives the prefab, as a string literal does.
    const char* sprite = "fx/dust";
    Color tint = Color::white();
    int count = 10;
    float speedMin = 1.0f, speedMax = 3.0f;
    float lifetime = 0.5f;
    // Negative pulls the particles down, positive lets them rise, as the build smoke does with
    // 1.0.
    float gravity = -6.0f;
    float size = 1.0f;
    bool loop = false;
};

// Name and look are captured by value because callers pass temporaries, which are gone once the
// template has been made. Settings not assigned in the lambda, such as direction and radius, keep
// the component's defaults.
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
        // The same colour with zero alpha, so a particle fades out without changing hue.
        particles->endColor = Color(look.tint.r, look.tint.g, look.tint.b, 0.0f);
        // A looping effect has no natural end, so it must not be switched off as a finished burst
        // is. One-shot effects leave these three settings at their defaults.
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
    // Fewer, smaller and faster pieces than a crumble, gone in 0.25 s against 0.6 s, so that a
    // single blow reads as less than the tile breaking.
    return Burst(name, {.tint = tint, .count = 5, .speedMin = 1.5f, .speedMax = 3.5f, .lifetime = 0.25f, .gravity = -4.0f,
                        .size = 0.7f});
}

// Hands the object back so that a builder can end with it, as OrePickup does. The callers add
// their collider before the body.
GameObject* Body(GameObject* object, float mass) {
    auto* body = object->AddComponent<Rigidbody>();
    body->SetMass(mass);
    body->SetDrag(0.5f);
    return object;
}

GameObject* Child(const std::string& name, GameObject* parent, Vector3 at = Vector3::zero()) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    // Set after parenting, because the offset is meant in the parent's space.
    child->transform()->SetLocalPosition(at);
    return child;
}

// The blast: a ball of fire that rises, and grey dust thrown wide. The dust dies before the fire,
// which switches the whole effect off for the pool.
Prefab DynamiteBlast() {
    return Prefab("DynamiteBlast", [] {
        GameObject* blast = GameObject::Create("DynamiteBlast");
        auto* fire = blast->AddComponent<SpriteParticles>();
        fire->sprite = ArtLibrary::Find("fx/flame");
        // One above the dust, so the fire is drawn over it.
        fire->sortingOrder = kEffectOrder + 1;
        fire->burstCount = 48;
        fire->speedMin = 1.5f;
        fire->speedMax = 7.0f;
        fire->lifetime = 0.8f;
        fire->gravity = 3.0f;
        fire->startSize = 3.0f;
        fire->endSize = 0.8f;
        fire->radius = 0.8f;
        fire->startColor = Color(1.0f, 0.95f, 0.8f);
        fire->endColor = Color(0.9f, 0.2f, 0.1f, 0.0f);
        auto* dust = Child("Dust", blast)->AddComponent<SpriteParticles>();
        dust->sprite = ArtLibrary::Find("fx/dust");
        dust->sortingOrder = kEffectOrder;
        dust->burstCount = 36;
        dust->speedMin = 2.0f;
        dust->speedMax = 6.0f;
        // Has to stay below the fire's 0.8 s: the fire ends the whole effect, and dust that lived
        // longer would be cut off in mid-air.
        dust->lifetime = 0.55f;
        dust->startSize = 2.0f;
        dust->endSize = 0.6f;
        dust->radius = 1.5f;
        dust->startColor = Color(0.55f, 0.5f, 0.45f);
        dust->endColor = Color(0.4f, 0.38f, 0.35f, 0.0f);
        // The dust finishes first and must not switch its own object off. The child would then
        // stay inactive when the pool switches the blast on again, and later blasts would have no
        // dust.
        dust->deactivateWhenDone = false;
        return blast;
    });
}

// A thrown stick with a burning fuse; the countdown floats over it. The stick and its sparks are the
// model the blast hides.
Prefab DynamiteCharge() {
    return Prefab("Dynamite", [] {
        GameObject* charge = GameObject::Create("Dynamite");
        charge->layer = LayerMask::NameToLayer("OtherPhysics");
        charge->AddComponent<BoxCollider>()->SetSize(Vector3(0.5f, 0.5f, 1.0f));
        Body(charge, 1.0f);
        charge->AddComponent<FloatingTextFollower>();
        auto* dynamite = charge->AddComponent<Dynamite>();
        // A template and not an object: nothing of the blast exists until the charge goes off.
        dynamite->particleEffectPrefab = DynamiteBlast();
        // Stick and fuse hang under one child so that hiding it removes both, while the root with
        // its collider, countdown and Dynamite component stays active.
        GameObject* mesh = Child("Mesh", charge);
        auto* stick = mesh->AddComponent<SpriteRenderer>();
        stick->sprite = ArtLibrary::Find("item/dynamite");
        stick->sortingOrder = kEffectOrder - 1;
        // The fuse's tip, top right of the stick's picture (8 x 12 pixels at 16 a unit).
        auto* fuse = Child("Fuse", mesh, Vector3(0.15f, 0.34f, -0.01f))->AddComponent<SpriteParticles>();
        fuse->sprite = ArtLibrary::Find("fx/spark");
        fuse->sortingOrder = kEffectOrder;
        fuse->loop = true;
        fuse->burstCount = 2;
        fuse->rate = 30.0f;
        fuse->speedMin = 0.6f;
        fuse->speedMax = 1.8f;
        fuse->lifetime = 0.25f;
        fuse->lifetimeSpread = 0.1f;
        fuse->gravity = -3.0f;
        fuse->radius = 0.02f;
        fuse->startSize = 1.0f;
        fuse->endSize = 0.3f;
        fuse->startColor = Color(1.0f, 0.95f, 0.6f);
        fuse->endColor = Color(1.0f, 0.4f, 0.1f, 0.0f);
        fuse->deactivateWhenDone = false;
        dynamite->meshGO = mesh;
        return charge;
    });
}

// A lamp on wheels that lights the fog around it and sends out green radar pings while it works.
Prefab ProspectorBotTemplate() {
    return Prefab("ProspectorBot", [] {
        GameObject* bot = GameObject::Create("ProspectorBot");
        auto* look = bot->AddComponent<SpriteRenderer>();
        look->sprite = ArtLibrary::Find("item/prospector");
        look->sortingOrder = kEffectOrder - 1;
        // No collider or body is added to the bot here; its falling is left to the component
        // below.
        bot->AddComponent<FOWRevealer>()->range = Vector2(5.0f, 5.0f);
        bot->AddComponent<ProspectorBot>();
        // It drops to the floor of the cell it is put in, and further when that is dug away.
        bot->AddComponent<FallDelay_NonTile>();
        auto* pings = Child("Pings", bot, Vector3(0.0f, 0.0f, -0.01f))->AddComponent<SpriteParticles>();
        pings->sprite = ArtLibrary::Find("fx/ring");
        pings->sortingOrder = kEffectOrder;
        pings->loop = true;
        pings->burstCount = 1;
        pings->rate = 1.25f;
        // With speed, gravity and radius all zero, a ring stays centred on the bot and just grows,
        // from 0.3 to 5.0, while it fades.
        pings->speedMin = pings->speedMax = 0.0f;
        pings->gravity = 0.0f;
        pings->radius = 0.0f;
        pings->lifetime = 1.6f;
        pings->lifetimeSpread = 0.0f;
        pings->startSize = 0.3f;
        pings->endSize = 5.0f;
        pings->startColor = Color(0.5f, 1.0f, 0.7f, 0.9f);
        pings->endColor = Color(0.3f, 1.0f, 0.6f, 0.0f);
        pings->deactivateWhenDone = false;
        // The lamp on its antenna blinks.
        auto* lamp = Child("Lamp", bot, Vector3(0.0f, 0.34f, -0.02f))->AddComponent<SpriteParticles>();
        lamp->sprite = ArtLibrary::Find("fx/glow");
        lamp->sortingOrder = kEffectOrder;
        lamp->loop = true;
        lamp->burstCount = 1;
        // Taking the rate as particles per second, a glow appears each 0.4 s and lives 0.2 s, so
        // the lamp is lit half the time. A lifetime of 0.4 s or more would turn the blink into a
        // steady light.
        lamp->rate = 2.5f;
        lamp->speedMin = lamp->speedMax = 0.0f;
        lamp->gravity = 0.0f;
        lamp->radius = 0.0f;
        lamp->lifetime = 0.2f;
        lamp->lifetimeSpread = 0.0f;
        lamp->startSize = 0.6f;
        lamp->endSize = 0.3f;
        lamp->startColor = Color(1.0f, 0.3f, 0.3f);
        lamp->endColor = Color(1.0f, 0.2f, 0.2f, 0.0f);
        lamp->deactivateWhenDone = false;
        return bot;
    });
}

}  // namespace

// The kind decides the name, the picture, the collider's size and whether the pickup has a body at
// all.
Prefab MineSceneTemplates::OrePickup(TileOre_ENUM kind) {
    const std::string name = "Ore " + TileOre_ENUMName(kind);
    return Prefab(name, [name, kind] {
        GameObject* pickup = GameObject::Create(name);
        pickup->layer = LayerMask::NameToLayer("Ore");
        auto* look = pickup->AddComponent<SpriteRenderer>();
        // The enum's value is the index into OreKinds, so that list must keep the enum's order.
        // The lookup runs when a pickup is built and not when the template is made, so a kind
        // without an entry shows up late.
        look->sprite = ArtLibrary::Find("pickup/" + ArtLibrary::OreKinds().at(static_cast<size_t>(kind)));
        look->sortingOrder = kEffectOrder - 1;
        pickup->AddComponent<Ore>()->type = kind;
        auto* shape = pickup->AddComponent<SphereCollider>();
        // The big box is 0.9 across, which still fits a cell one unit wide; the other kinds are
        // 0.6.
        shape->SetRadius(kind == TileOre_ENUM::BigBox ? 0.45f : 0.3f);
        // The map pickup doubles as the artefact radar's marker on a buried artefact, so it stays
        // where it is put instead of being pushed out of the rock.
        if (kind == TileOre_ENUM::Map) {
            // Returning here skips the body, so neither gravity nor a blast moves the map.
            shape->SetIsTrigger(true);
            return pickup;
        }
        return Body(pickup, 1.0f);
    });
}

Prefab MineSceneTemplates::DroppedBag() {
    return Prefab("DroppedBackpack", [] {
        GameObject* bag = GameObject::Create("DroppedBackpack");
        bag->layer = LayerMask::NameToLayer("OtherPhysics");
        auto* look = bag->AddComponent<SpriteRenderer>();
        look->sprite = ArtLibrary::Find("item/dropped_backpack");
        look->sortingOrder = kEffectOrder - 1;
        // Smaller than a cell, leaving 0.2 free on either side, so the bag can drop down a shaft
        // one cell wide.
        bag->AddComponent<BoxCollider>()->SetSize(Vector3(0.6f, 0.6f, 1.0f));
        Body(bag, 1.0f);
        bag->AddComponent<DroppedBackpack>();
        return bag;
    });
}

namespace {

// The arch with a slow swirl of violet sparks rising through it, `size` cells tall; its trigger (on
// the default layer, which the character's trigger meets) covers the cell it stands in.
GameObject* Teleporter(const std::string& name, float size) {
    // The root keeps a scale of one and just the arch is scaled. The swirl and the trigger
    // therefore have to work `size` into their own numbers.
    GameObject* teleporter = GameObject::Create(name);
    // Lifts the arch so that its foot stays on the cell's floor whatever its size. At 1.5 the
    // centre goes up by 0.25 and the half height is 0.75, so it spans -0.5 to 1.0; at 1.0 the lift
    // is zero.
    GameObject* arch = Child("Arch", teleporter, Vector3(0.0f, 0.5f * (size - 1.0f), 0.0f));
    arch->transform()->SetLocalScale(Vector3(size, size, 1.0f));
    auto* look = arch->AddComponent<SpriteRenderer>();
    look->sprite = ArtLibrary::Find("item/teleporter");
    look->sortingOrder = kBehindMinerOrder;
    auto* swirl = Child("Swirl", teleporter, Vector3(0.0f, 0.0f, -0.01f))->AddComponent<SpriteParticles>();
    swirl->sprite = ArtLibrary::Find("fx/spark");
    swirl->sortingOrder = kBehindMinerOrder + 1;
    swirl->loop = true;
    swirl->burstCount = 2;
    // Rate and radius grow together, so the wider pad gets 15 over a radius of 0.45 where the node
    // gets 10 over 0.3.
    swirl->rate = 10.0f * size;
    swirl->direction = 90.0f;
    swirl->spread = 30.0f;
    swirl->speedMin = 0.3f;
    swirl->speedMax = 0.9f;
    swirl->gravity = 0.4f;
    swirl->lifetime = 1.0f;
    swirl->radius = 0.3f * size;
    swirl->startColor = Color(0.85f, 0.6f, 1.0f);
    swirl->endColor = Color(0.6f, 0.3f, 1.0f, 0.0f);
    swirl->deactivateWhenDone = false;
    auto* trigger = teleporter->AddComponent<BoxCollider>();
    // A little smaller than the arch and centred on it: for the pad 1.35 across, from -0.425 to
    // 0.925 in height.
    trigger->SetSize(Vector3(0.9f * size, 0.9f * size, 1.0f));
    trigger->SetCenter(Vector3(0.0f, 0.5f * (size - 1.0f), 0.0f));
    trigger->SetIsTrigger(true);
    return teleporter;
}

}  // namespace

Prefab MineSceneTemplates::TeleporterNode() {
    return Prefab("TeleportNode", [] {
        GameObject* node = Teleporter("TeleportNode", 1.0f);
        node->AddComponent<TeleportNode>();
        return node;
    });
}

// The pad is returned inactive. With a null `hud` it is built the same way but no button is bound,
// and the caller has to trigger the teleports itself, as the tools preview does.
TeleportSurface* MineSceneTemplates::BuildTeleportSurface(const Vector3& position, UIManager_HUD* hud) {
    // Lives until the function returns, so the node template, the button bindings and the final
    // SetActive all fall within it.
    BuildScope build;
    GameObject* pad = Teleporter("TeleportSurface", 1.5f);
    pad->transform()->SetPosition(position);
    auto* surface = pad->AddComponent<TeleportSurface>();
    surface->nodePrefab = TeleporterNode();
    // Ties one button to one method of the pad. An empty reference, or an object without a Button,
    // is passed over silently. The click handler outlives this call, so it holds copies of the
    // pad's pointer and the method.
    auto bind = [surface](const Ref<GameObject>& object, void (TeleportSurface::*handler)()) {
        if (Button* button = object ? object->GetComponent<Button>() : nullptr)
            button->onClick.Subscribe(*surface, [surface, handler] { (surface->*handler)(); });
    };
    if (hud != nullptr) {
        bind(hud->TeleportSurfaceButton, &TeleportSurface::TeleportToNode);
        bind(hud->TeleportNodeButton, &TeleportSurface::TeleportToSurface);
    }
    pad->SetActive(false);
    return surface;
}

void MineSceneTemplates::SetUpMineManager(MineManager& manager) {
    // Emptied first, so that a second call does not leave each pickup in the list twice.
    manager.ore_prefabs.clear();
    // Pushes in enum order, so a kind's value is also its index in ore_prefabs. This relies on the
    // kinds running from 0 without gaps and on Num_Ores coming after the last of them.
    for (int kind = 0; kind < static_cast<int>(TileOre_ENUM::Num_Ores); ++kind)
        manager.ore_prefabs.push_back(OrePickup(static_cast<TileOre_ENUM>(kind)));

    manager.droppedBagPrefab = DroppedBag();
    manager.dynamitePrefab = DynamiteCharge();
    manager.pbotPrefab = ProspectorBotTemplate();

    // The manager has a single set of stone effects for all worlds, so their colours come from
    // this one palette, unlike the ground effects, which are made per brush set.
    const WorldPalette& rock = WorldPalette::For("meteor");
    manager.stoneFallCrumbleParticlePrefab = Crumble("StoneFallCrumble", rock.stoneFall);
    manager.stoneFallPickaxeHitParticlePrefab = Hit("StoneFallPickaxeHit", rock.stoneFall);
    manager.stoneNoFallCrumbleParticlePrefab = Crumble("StoneNoFallCrumble", rock.stoneNoFall);
    manager.stoneNoFallPickaxeHitParticlePrefab = Hit("StoneNoFallPickaxeHit", rock.stoneNoFall);
    manager.boxCrumbleParticlePrefab = Crumble("BoxCrumble", Color(0.75f, 0.55f, 0.3f));
    manager.boxPickaxeHitParticlePrefab = Hit("BoxPickaxeHit", Color(0.75f, 0.55f, 0.3f));
    manager.mineLaserHitParticlePrefab = Burst("MineLaserHit", {.sprite = "fx/spark", .tint = Color(1.0f, 0.5f, 0.4f), .count = 8, .speedMin = 2.0f,
                                                              .speedMax = 4.0f, .lifetime = 0.3f});
    // Without gravity the sparks fly straight out from the centre, as a pulse. The looping version
    // below is slow and drifts upwards instead.
    manager.artifactRadarParticlePrefab =
        Burst("ArtifactRadar", {.sprite = "fx/spark", .tint = kRadarGreen, .count = 40, .speedMin = 3.0f, .speedMax = 6.0f,
                                  .lifetime = 0.8f, .gravity = 0.0f, .size = 1.2f});
    manager.artifactRadarParticleLoopPrefab =
        Burst("ArtifactRadarLoop", {.sprite = "fx/spark", .tint = kRadarGreen, .count = 4, .speedMin = 0.3f,
                                      .speedMax = 0.8f, .lifetime = 1.0f, .gravity = 0.5f, .loop = true});
    manager.buildSmokeParticlePrefab = Burst("BuildSmoke", {.tint = Color(0.9f, 0.9f, 0.85f), .count = 16, .speedMin = 0.5f,
                                                               .speedMax = 1.5f, .lifetime = 0.8f, .gravity = 1.0f, .size = 1.3f});
    // Gravity is left at the default -6, so the gold sparks shoot out and then fall.
    manager.bigBoxOpenParticlePrefab = Burst("BigBoxOpen", {.sprite = "fx/spark", .tint = Color(1.0f, 0.85f, 0.3f), .count = 30,
                                                               .speedMin = 2.0f, .speedMax = 5.0f, .lifetime = 0.9f});
}

// Fills three lists side by side: entry n of each belongs to brush set n. They are cleared
// together and grow together, and adding to just one would shift its sets against the others.
void MineSceneTemplates::SetUpGeneratorEffects(MineGenerator& generator) {
    generator.SpawnSystems.clear();
    generator.groundCrumbleParticlePrefabArray.clear();
    generator.groundPickaxeHitParticlePrefabArray.clear();
    for (int set = 0; set < MineWorlds::kBrushSets; ++set) {
        const std::string family = MineWorlds::BrushSetFamily(set);
        const std::string spawner = "SpawnSystem " + family;
        // Captures its own copy of the name, since the loop's variable is gone after this pass.
        // Each set gets a separate ParticlePool.
        generator.SpawnSystems.push_back(Prefab(spawner, [spawner] {
            GameObject* pool = GameObject::Create(spawner);
            pool->AddComponent<ParticlePool>();
            return pool;
        }));
        // Crumble and hit share the first band's colour, so the dust matches for both within a
        // set.
        const Color ground = WorldPalette::For(family).band[0];
        generator.groundCrumbleParticlePrefabArray.push_back(Crumble("GroundCrumble " + family, ground));
        generator.groundPickaxeHitParticlePrefabArray.push_back(Hit("GroundPickaxeHit " + family, ground));
    }
}

}  // namespace lodestar
