/*
 * Turns the miner's aim into laser shots. Both kinds of shot read the facing and mine state from
 * the controller, take the muzzle from the laser object that is showing, spawn a bullet there and
 * give it a velocity that includes the player's own along the shot's axis. Charging keeps its
 * state in laserCharging and laserChargeSound: the start sets both, full charge replaces the
 * sound, and the stop clears the flag and silences what is held. FireChargedBullet takes the
 * charge as an argument and does not look at laserCharging, so firing and stopping are separate
 * calls.
 */
#include "player/PlayerManager.h"

#include "mine/MineManager.h"
#include "movement/CharacterMineState.h"
#include "movement/RaycastCharacterController.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteParticles.h"
#include "platform/services/CameraShake.h"
#include "platform/services/ParticlePool.h"
#include "player/MiningLaserChargedBullet.h"
#include "player/PlayerInventory.h"

// The firing side of the mining laser.

namespace lodestar {

namespace {

// Where a normal shot leaves the muzzle: a little above or below it, or a quarter cell ahead.
constexpr float kVerticalShotOffset = 0.1f;
constexpr float kForwardShotOffset = 0.25f;
// The full-charge spark sits nearer the camera than the miner.
constexpr float kTowardCamera = 0.5f;

// Hands back the handle so that a caller can stop the sound later; without a sound manager the
// handle is a default one.
SoundHandle Play(std::string_view group) {
    SoundManager* sound = SoundManager::Instance();
    return sound != nullptr ? sound->PlaySound(group) : SoundHandle();
}

void Launch(GameObject* shot, const Vector3& velocity) {
    if (shot == nullptr) return;
    if (auto* body = shot->GetComponent<Rigidbody>()) body->SetVelocity(velocity);
}

// A copy of the template at `position`, with no rotation or with the template's own.
GameObject* Spawn(const Prefab& prefab, const Vector3& position, bool ownRotation) {
    if (!ownRotation) return Object::Instantiate(prefab, position, Quaternion::identity());
    // The Instantiate call that takes a position also takes a rotation, which would replace the
    // template's, so this path creates first and moves afterwards.
    GameObject* shot = Object::Instantiate(prefab);
    if (shot != nullptr) shot->transform()->SetPosition(position);
    return shot;
}

// Plays or stops a particle system together with those under it.
void Particles(const Ref<SpriteParticles>& system, bool play) {
    if (!system) return;
    // The true takes in inactive children too, so a system under a hidden laser is still switched.
    for (SpriteParticles* particles : system->gameObject()->GetComponentsInChildren<SpriteParticles>(true)) {
        if (play)
            particles->Play();
        else
            particles->Stop();
    }
}

bool OwnsCharge(const PlayerInventory* inventory) {
    return inventory != nullptr && inventory->Own(InventoryItem_Enum::MiningLaserCharge);
}

}  // namespace

// The left laser wins if both are showing. With neither showing, the shot starts from the player's
// own position.
Vector3 PlayerManager::GetMiningLaserPosition() const {
    if (mineLaserLeftGO && mineLaserLeftGO->activeSelf()) return mineLaserLeftGO->transform()->position();
    if (mineLaserRightGO && mineLaserRightGO->activeSelf()) return mineLaserRightGO->transform()->position();
    return transform()->position();
}

void PlayerManager::FireBullet() {
    const int direction = controller ? controller->CurrentDirection() : 0;
    // The direction is 0 without a controller, so this one test also guards the controller uses
    // below. A direction of 0 blocks the vertical shots too.
    if (playerDead || direction == 0) return;
    const Vector3 muzzle = GetMiningLaserPosition();
    const Vector2 carried = controller->Velocity();
    if (normalBulletPrefab.valid()) {
        switch (controller->MineState()) {
            case CharacterMineState::MINELASERUP:
                Launch(Spawn(normalBulletPrefab, muzzle + Vector3(0.0f, kVerticalShotOffset, 0.0f), false),
                       Vector3(0.0f, bulletSpeed + carried.y, 0.0f));
                break;
            // Speeds are signed: with a bulletSpeed of 10, a player falling at 3 gives -10 - 3 =
            // -13, and one rising at 3 gives -7.
            case CharacterMineState::MINELASERDOWN:
                Launch(Spawn(normalBulletPrefab, muzzle - Vector3(0.0f, kVerticalShotOffset, 0.0f), false),
                       Vector3(0.0f, -bulletSpeed + carried.y, 0.0f));
                break;
            // Every other mine state fires sideways. The direction multiplies both offset and
            // speed, so -1 mirrors the shot towards negative x.
            default:
                Launch(Spawn(normalBulletPrefab, muzzle + Vector3(direction * kForwardShotOffset, 0.0f, 0.0f), true),
                       Vector3(direction * bulletSpeed + carried.x, 0.0f, 0.0f));
                break;
        }
    }
    Play("MiningLaserFire");
}

// percentCharged is a factor, not a number out of 100: 1 gives the template's size and the full
// bulletChargedSpeed, 0.5 halves both. It is not clamped here.
void PlayerManager::FireChargedBullet(float percentCharged) {
    const int direction = controller ? controller->CurrentDirection() : 0;
    if (playerDead || direction == 0) return;
    const Vector3 muzzle = GetMiningLaserPosition();
    const Vector2 carried = controller->Velocity();
    ParticlePool* pool = ParticlePool::instance();
    // Null without a pool or a valid prefab, which is why each later use of the flash checks it.
    GameObject* flash = pool != nullptr && largeBulletParticlePrefab.valid() ? pool->Next(largeBulletParticlePrefab) : nullptr;

    // Per aim: the flash's turn, whether the shot keeps its template's rotation, the way it flies and
    // where the flash sits off the muzzle.
    float flashTurn = 0.0f;
    bool ownRotation = false;
    Vector3 way;
    Vector3 flashOffset;
    switch (controller->MineState()) {
        case CharacterMineState::MINELASERUP:
            way = Vector3(0.0f, 1.0f, 0.0f);
            flashOffset = Vector3(0.0f, 0.25f, 0.0f);
            break;
        case CharacterMineState::MINELASERDOWN:
            flashTurn = 180.0f;
            way = Vector3(0.0f, -1.0f, 0.0f);
            flashOffset = Vector3(0.0f, -0.25f, 0.0f);
            break;
        default:
            // A turn about z: facing 1 gives -90 degrees, from up to positive x, and facing -1
            // gives 90, from up to negative x. This fits the upward aim, which needs no turn.
            flashTurn = direction * -90.0f;
            ownRotation = true;
            way = Vector3(static_cast<float>(direction), 0.0f, 0.0f);
            flashOffset = Vector3(direction * 0.1f, 0.0f, 0.0f);
            break;
    }
    if (flash != nullptr) flash->transform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, flashTurn));

    if (GameObject* shot = largeBulletPrefab.valid() ? Spawn(largeBulletPrefab, muzzle, ownRotation) : nullptr) {
        if (auto* charged = shot->GetComponent<MiningLaserChargedBullet>()) charged->bulletChargedPercentage = percentCharged;
        shot->transform()->SetLocalScale(shot->transform()->localScale() * percentCharged);
        // The player's own speed along the shot's axis rides along.
        const float carriedAlong = way.x != 0.0f ? carried.x : carried.y;
        const Vector3 along = way.x != 0.0f ? Vector3(carriedAlong, 0.0f, 0.0f) : Vector3(0.0f, carriedAlong, 0.0f);
        // The way has length 1, so the charge scales only the bullet's own speed: with a
        // bulletChargedSpeed of 20, a charge of 0.5 and a player moving at 3 the same way, the
        // shot flies at 10 + 3 = 13.
        Launch(shot, way * (bulletChargedSpeed * percentCharged) + along);
    }
    Play("BigMiningLaserFire");
    CameraShake::ShakeAll(ShakeType::CameraMatrix, 3, Vector3(1.0f, 1.0f, 1.0f), Vector3(1.0f, 1.0f, 1.0f),
                          0.25f * percentCharged, 50.0f, 0.6f, 1.0f, true);
    // It moves with the player.
    if (flash != nullptr) {
        flash->transform()->SetPosition(muzzle + flashOffset);
        flash->transform()->SetParent(transform());
    }
}

// Returns false while a charge is already running, so a repeated call neither restarts the
// particles nor loses the handle of the sound being played.
bool PlayerManager::ChargeBulletStart() {
    if (playerDead || laserCharging || !OwnsCharge(inventory.get()) || !controller || controller->CurrentDirection() == 0)
        return false;
    // Both sides are started whichever laser is showing, so the stop can end both without knowing
    // the side.
    Particles(largeBulletChargeParticleLeft, true);
    Particles(largeBulletChargeParticleRight, true);
    laserCharging = true;
    laserChargeSound = Play("BigMiningLaserCharge");
    return true;
}

// Needs a charge begun by ChargeBulletStart, and tests the other conditions again because the
// player may have died or turned since. laserCharging stays true until ChargeBulletStop.
void PlayerManager::ChargeBulletFullyCharged() {
    if (playerDead || !laserCharging || !OwnsCharge(inventory.get()) || !controller || controller->CurrentDirection() == 0)
        return;
    MineManager* mine = Singleton<MineManager>::Instance();
    ParticlePool* pool = ParticlePool::instance();
    if (mine != nullptr && pool != nullptr && mine->mineLaserHitParticlePrefab.valid())
        pool->Spawn(mine->mineLaserHitParticlePrefab, GetMiningLaserPosition() - Vector3(0.0f, 0.0f, kTowardCamera));
    // The charge sound plays out from here; the release stops only the ding, if it still rings.
    laserChargeSound = Play("Ding");
}

// Has no test for death or ownership, so a charge can be ended in whatever state the player is by
// then.
void PlayerManager::ChargeBulletStop() {
    Particles(largeBulletChargeParticleLeft, false);
    Particles(largeBulletChargeParticleRight, false);
    laserCharging = false;
    if (laserChargeSound.isPlaying()) laserChargeSound.Stop();
}

}  // namespace lodestar
