/*
 * Builds in code the objects that go with the player: the mining laser's two shots, its muzzle
 * flash and charge glow, the jetpack's flame and the energy drink's overlay. The shots and the
 * flash are returned as prefabs that carry a builder function, and SetUpMiningLaser stores them in
 * the player. The other effects are attached at once to an object the caller passes in. Both shots
 * come from one helper, which also sets up the collision rules of their layer.
 */
#include "scenes/PlayerSceneTemplates.h"

#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteParticles.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/EnergyDrinkEffect.h"
#include "player/JetpackParticle.h"
#include "player/MiningLaserBullet.h"
#include "player/MiningLaserChargedBullet.h"
#include "player/PlayerManager.h"

#include <string>

namespace lodestar {

namespace {

// Just behind the miner's body: the flame comes out under the pack.
constexpr int kFlameOrder = 9;
// In the model's space (soles at the origin, facing +z): under the pack's nozzle, at the miner's back.
const Vector3 kNozzle(0.0f, 0.3f, -0.22f);
// Shots draw over the tiles and the miner.
constexpr int kShotOrder = 21;
const Color kLaserRed(1.0f, 0.35f, 0.3f);

// The shots' layer meets only the layer the mine's tiles lie on.
int ShotLayer() {
    // Goes through all layers and tells the physics to ignore each one except the tiles, the
    // shots' own layer included, so shots pass through each other. The setting belongs to the
    // layers and not to one shot; running this again for the next shot sets the same values.
    const int shots = LayerMask::NameToLayer("MiningLaser");
    const int tiles = LayerMask::NameToLayer("Background");
    for (int layer = 0; layer < LayerMask::LayerCount; ++layer) Physics::IgnoreLayerCollision(shots, layer, layer != tiles);
    return shots;
}

// The shot's object: its trigger, a body that flies straight, and its look (a bolt drawn along +x
// with its head at the shot's position, turned along the flight by the shot).
GameObject* Shot(const std::string& name, float radius, float length, Color tint) {
    // Makes the parts common to both shots. The component that gives the shot its behaviour is
    // added by the caller.
    GameObject* shot = GameObject::Create(name);
    shot->layer = ShotLayer();
    auto* trigger = shot->AddComponent<SphereCollider>();
    trigger->SetRadius(radius);
    // A trigger reports what it touches without being pushed back by it.
    trigger->SetIsTrigger(true);
    auto* body = shot->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetMass(0.05f);
    body->SetAngularDrag(0.0f);
    GameObject* look = GameObject::Create("Look");
    look->transform()->SetParent(shot->transform(), false);
    // The length is divided by 1.5 and used for both axes, so a longer bolt is also thicker: 0.9
    // gives a scale of 0.6 and 2.0 gives about 1.33. The scale is on the child, so the trigger's
    // radius is not affected.
    look->transform()->SetLocalScale(Vector3(length / 1.5f, length / 1.5f, 1.0f));
    auto* bolt = look->AddComponent<SpriteRenderer>();
    bolt->sprite = ArtLibrary::Find("fx/beam");
    bolt->sortingOrder = kShotOrder;
    bolt->color = tint;
    return shot;
}

// In the model's space: the laser's muzzle in front of the chest, halfway up a one-cell tunnel.
const Vector3 kMuzzle(0.0f, 0.45f, 0.2f);

// Energy gathering at the muzzle: a pulsing red glow with sparks flying off it.
SpriteParticles* ChargeGlow(GameObject* laser) {
    // Hangs the effect on the laser object, so it moves with the muzzle. The glow is the parent of
    // the sparks, and only the glow's particles are returned, as the handle to the whole effect.
    GameObject* glow = GameObject::Create("ChargeGlow");
    glow->transform()->SetParent(laser->transform(), false);
    auto* pulse = glow->AddComponent<SpriteParticles>();
    pulse->sprite = ArtLibrary::Find("fx/glow");
    pulse->sortingOrder = kShotOrder;
    pulse->loop = true;
    pulse->burstCount = 2;
    pulse->rate = 24.0f;
    pulse->speedMin = 0.0f;
    pulse->speedMax = 0.3f;
    pulse->gravity = 0.0f;
    pulse->lifetime = 0.3f;
    pulse->radius = 0.05f;
    pulse->startSize = 0.3f;
    pulse->endSize = 1.1f;
    pulse->startColor = Color(1.0f, 0.85f, 0.8f, 0.9f);
    // The alpha goes to 0, so each glow fades out while it grows from 0.3 to 1.1 and does not
    // vanish at full size.
    pulse->endColor = Color(1.0f, 0.2f, 0.15f, 0.0f);
    pulse->deactivateWhenDone = false;
    GameObject* sparksObject = GameObject::Create("Sparks");
    // Below the glow and not beside it, so switching the glow's object off takes the sparks with
    // it.
    sparksObject->transform()->SetParent(glow->transform(), false);
    auto* sparks = sparksObject->AddComponent<SpriteParticles>();
    sparks->sprite = ArtLibrary::Find("fx/spark");
    sparks->sortingOrder = kShotOrder;
    sparks->loop = true;
    sparks->burstCount = 1;
    sparks->rate = 18.0f;
    sparks->speedMin = 0.8f;
    sparks->speedMax = 1.6f;
    sparks->gravity = 0.0f;
    sparks->lifetime = 0.25f;
    sparks->radius = 0.1f;
    sparks->startColor = Color(1.0f, 0.7f, 0.6f);
    sparks->endColor = Color(1.0f, 0.3f, 0.2f, 0.0f);
    sparks->deactivateWhenDone = false;
    return pulse;
}

}  // namespace

Prefab PlayerSceneTemplates::NormalBullet() {
    // The builder captures nothing, so the prefab does not depend on any object of the scene it
    // was made in.
    return Prefab("MiningLaserBullet", [] {
        GameObject* shot = Shot("MiningLaserBullet", 0.08f, 0.9f, kLaserRed);
        shot->AddComponent<MiningLaserBullet>();
        return shot;
    });
}

Prefab PlayerSceneTemplates::ChargedBullet() {
    return Prefab("MiningLaserChargedBullet", [] {
        // Much larger than the normal shot: the trigger's radius is 0.3 against 0.08.
        GameObject* shot = Shot("MiningLaserChargedBullet", 0.3f, 2.0f, Color(1.0f, 0.55f, 0.45f));
        // A glow around the head, and embers shed on the way.
        GameObject* glow = GameObject::Create("Glow");
        glow->transform()->SetParent(shot->transform(), false);
        glow->transform()->SetLocalScale(Vector3(1.6f, 1.6f, 1.0f));
        auto* halo = glow->AddComponent<SpriteRenderer>();
        halo->sprite = ArtLibrary::Find("fx/glow");
        // One step behind the bolt, so the halo surrounds the head without covering it; the embers
        // share the bolt's order.
        halo->sortingOrder = kShotOrder - 1;
        halo->color = Color(1.0f, 0.3f, 0.2f, 0.8f);
        auto* embers = glow->AddComponent<SpriteParticles>();
        embers->sprite = ArtLibrary::Find("fx/spark");
        embers->sortingOrder = kShotOrder;
        embers->loop = true;
        // No burst at the start; the embers come only at the steady rate, as a trail.
        embers->burstCount = 0;
        embers->rate = 40.0f;
        embers->speedMin = 0.2f;
        embers->speedMax = 1.0f;
        embers->gravity = 0.0f;
        embers->lifetime = 0.35f;
        embers->radius = 0.25f;
        embers->startColor = Color(1.0f, 0.8f, 0.6f);
        embers->endColor = Color(1.0f, 0.2f, 0.1f, 0.0f);
        embers->deactivateWhenDone = false;
        shot->AddComponent<MiningLaserChargedBullet>();
        return shot;
    });
}

Prefab PlayerSceneTemplates::ChargedShotFlash() {
    return Prefab("ChargedShotFlash", [] {
        // A single burst that shrinks and fades. It sets neither loop nor deactivateWhenDone, so
        // both keep their defaults, unlike in the lasting effects here.
        GameObject* flash = GameObject::Create("ChargedShotFlash");
        auto* burst = flash->AddComponent<SpriteParticles>();
        burst->sprite = ArtLibrary::Find("fx/glow");
        burst->sortingOrder = kShotOrder;
        burst->burstCount = 14;
        burst->speedMin = 1.0f;
        burst->speedMax = 4.0f;
        burst->gravity = 0.0f;
        burst->lifetime = 0.3f;
        burst->radius = 0.1f;
        burst->startSize = 1.2f;
        burst->endSize = 0.2f;
        burst->startColor = Color(1.0f, 0.9f, 0.8f);
        burst->endColor = Color(1.0f, 0.3f, 0.2f, 0.0f);
        return flash;
    });
}

// Fills in the player's laser fields. Call it once for each player: it does not look for an
// earlier glow, so a second call would add another one under each laser.
void PlayerSceneTemplates::SetUpMiningLaser(PlayerManager& player) {
    BuildScope build;
    player.normalBulletPrefab = NormalBullet();
    player.largeBulletPrefab = ChargedBullet();
    player.largeBulletParticlePrefab = ChargedShotFlash();
    // Each side is optional. Where the laser object is missing, its charge particle field is left
    // as it was. Both sides use the same muzzle point, as it lies on the model's middle line.
    if (player.mineLaserLeftGO) {
        player.mineLaserLeftGO->transform()->SetLocalPosition(kMuzzle);
        player.largeBulletChargeParticleLeft = ChargeGlow(player.mineLaserLeftGO.get());
    }
    if (player.mineLaserRightGO) {
        player.mineLaserRightGO->transform()->SetLocalPosition(kMuzzle);
        player.largeBulletChargeParticleRight = ChargeGlow(player.mineLaserRightGO.get());
    }
}

// Attaches the flame to the model, in the model's own space, so it turns and moves with the miner.
// The model must not be null.
GameObject* PlayerSceneTemplates::AddJetpackFlame(GameObject* model) {
    BuildScope build;
    GameObject* flame = GameObject::Create("JetpackFlame");
    flame->transform()->SetParent(model->transform(), false);
    flame->transform()->SetLocalPosition(kNozzle);
    auto* fire = flame->AddComponent<SpriteParticles>();
    fire->sprite = ArtLibrary::Find("fx/flame");
    fire->sortingOrder = kFlameOrder;
    fire->loop = true;
    fire->burstCount = 4;
    fire->rate = 55.0f;
    // Points the flame down, out of the nozzle. With speeds from 2 to 3.5 and a life of 0.2, a
    // particle gets about 0.4 to 0.7 units far.
    fire->direction = 270.0f;
    fire->spread = 22.0f;
    fire->speedMin = 2.0f;
    fire->speedMax = 3.5f;
    fire->gravity = 0.0f;
    fire->lifetime = 0.2f;
    fire->lifetimeSpread = 0.05f;
    fire->radius = 0.03f;
    fire->startSize = 0.9f;
    fire->endSize = 0.25f;
    fire->startColor = Color(1.0f, 1.0f, 0.9f);
    fire->endColor = Color(1.0f, 0.3f, 0.1f, 0.0f);
    fire->deactivateWhenDone = false;
    GameObject* sparksObject = GameObject::Create("Sparks");
    sparksObject->transform()->SetParent(flame->transform(), false);
    auto* sparks = sparksObject->AddComponent<SpriteParticles>();
    sparks->sprite = ArtLibrary::Find("fx/spark");
    sparks->sortingOrder = kFlameOrder;
    sparks->loop = true;
    sparks->burstCount = 1;
    sparks->rate = 14.0f;
    sparks->direction = 270.0f;
    // Spread wider than the flame's 22 and living longer, so the sparks leave the edge of the
    // flame and stay visible beyond it.
    sparks->spread = 50.0f;
    sparks->speedMin = 1.5f;
    sparks->speedMax = 3.0f;
    sparks->gravity = -4.0f;
    sparks->lifetime = 0.35f;
    sparks->radius = 0.03f;
    sparks->startSize = 0.8f;
    sparks->endSize = 0.2f;
    sparks->startColor = Color(1.0f, 0.9f, 0.5f);
    sparks->endColor = Color(1.0f, 0.4f, 0.1f, 0.0f);
    sparks->deactivateWhenDone = false;
    // Added when the flame and its sparks are both in place.
    flame->AddComponent<JetpackParticle>();
    return flame;
}

// Builds the overlay for the whole canvas and returns the component that holds both of its images.
EnergyDrinkEffect* PlayerSceneTemplates::AddEnergyDrinkEffect(Transform* canvas) {
    BuildScope build;
    RectTransform* holder = RectTransform::Create("EnergyDrinkEffect", canvas);
    holder->Stretch();
    // First under the canvas, so the controls draw over it.
    holder->transform()->SetAsFirstSibling();
    auto* effect = holder->gameObject()->AddComponent<EnergyDrinkEffect>();
    // Two veinings, laid over each other.
    const char* names[] = {"BloodshotOverlay", "BloodshotOverlay2"};
    const char* looks[] = {"fx/bloodshot", "fx/bloodshot2"};
    // Makes the two layers alike except for their names and pictures; the first goes into
    // bloodshotOverlay, the second into bloodshotOverlay2.
    for (int i = 0; i < 2; ++i) {
        RectTransform* rect = RectTransform::Create(names[i], holder->transform());
        rect->Stretch();
        auto* overlay = rect->gameObject()->AddComponent<Image>();
        overlay->sprite = ArtLibrary::Find(looks[i]);
        // The images cover the whole screen, so they must not catch touches, or the controls below
        // the finger would get none.
        overlay->raycastTarget = false;
        // Alpha 0 keeps the overlay invisible until something raises it.
        overlay->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
        (i == 0 ? effect->bloodshotOverlay : effect->bloodshotOverlay2) = overlay;
    }
    return effect;
}

}  // namespace lodestar
