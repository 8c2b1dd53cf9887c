#include "player/PlayerManager.h"

#include "movement/CharacterMineState.h"
#include "movement/RaycastCharacterController.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerInventory.h"

// The firing side of the mining laser.

namespace lodestar {

namespace {

// Where a shot leaves the muzzle: a little above or below it, or a quarter cell ahead.
constexpr float kVerticalShotOffset = 0.1f;
constexpr float kForwardShotOffset = 0.25f;

SoundHandle Play(std::string_view group) {
    SoundManager* sound = SoundManager::Instance();
    return sound != nullptr ? sound->PlaySound(group) : SoundHandle();
}

void Launch(GameObject* shot, const Vector3& velocity) {
    if (shot == nullptr) return;
    if (auto* body = shot->GetComponent<Rigidbody>()) body->SetVelocity(velocity);
}

}  // namespace

Vector3 PlayerManager::GetMiningLaserPosition() const {
    if (mineLaserLeftGO && mineLaserLeftGO->activeSelf()) return mineLaserLeftGO->transform()->position();
    if (mineLaserRightGO && mineLaserRightGO->activeSelf()) return mineLaserRightGO->transform()->position();
    return transform()->position();
}

void PlayerManager::FireBullet() {
    int direction = controller ? controller->CurrentDirection() : 0;
    if (playerDead || direction == 0) return;
    Vector3 muzzle = GetMiningLaserPosition();
    Vector2 carried = controller->Velocity();
    if (normalBulletPrefab.valid()) {
        CharacterMineState aim = controller->MineState();
        if (aim == CharacterMineState::MINELASERUP) {
            GameObject* shot = Object::Instantiate(
                normalBulletPrefab, muzzle + Vector3(0.0f, kVerticalShotOffset, 0.0f), Quaternion::identity());
            Launch(shot, Vector3(0.0f, bulletSpeed + carried.y, 0.0f));
        } else if (aim == CharacterMineState::MINELASERDOWN) {
            GameObject* shot = Object::Instantiate(
                normalBulletPrefab, muzzle - Vector3(0.0f, kVerticalShotOffset, 0.0f), Quaternion::identity());
            Launch(shot, Vector3(0.0f, -bulletSpeed + carried.y, 0.0f));
        } else {
            // Forward shots keep the template's own rotation.
            GameObject* shot = Object::Instantiate(normalBulletPrefab);
            if (shot != nullptr)
                shot->transform()->SetPosition(muzzle + Vector3(direction * kForwardShotOffset, 0.0f, 0.0f));
            Launch(shot, Vector3(direction * bulletSpeed + carried.x, 0.0f, 0.0f));
        }
    }
    Play("MiningLaserFire");
}

void PlayerManager::FireChargedBullet(float percentCharged) {
    int direction = controller ? controller->CurrentDirection() : 0;
    if (playerDead || direction == 0) return;
    Vector3 muzzle = GetMiningLaserPosition();
    Vector2 carried = controller->Velocity();
    if (largeBulletPrefab.valid()) {
        CharacterMineState aim = controller->MineState();
        bool vertical = aim == CharacterMineState::MINELASERUP || aim == CharacterMineState::MINELASERDOWN;
        GameObject* shot = vertical ? Object::Instantiate(largeBulletPrefab, muzzle, Quaternion::identity())
                                    : Object::Instantiate(largeBulletPrefab);
        if (shot != nullptr) {
            shot->transform()->SetPosition(muzzle);
            shot->transform()->SetLocalScale(shot->transform()->localScale() * percentCharged);
            Vector3 velocity;
            if (aim == CharacterMineState::MINELASERUP)
                velocity = Vector3(0.0f, bulletChargedSpeed * percentCharged + carried.y, 0.0f);
            else if (aim == CharacterMineState::MINELASERDOWN)
                velocity = Vector3(0.0f, -bulletChargedSpeed * percentCharged + carried.y, 0.0f);
            else
                velocity = Vector3(direction * bulletChargedSpeed * percentCharged + carried.x, 0.0f, 0.0f);
            Launch(shot, velocity);
        }
    }
    Play("BigMiningLaserFire");
}

bool PlayerManager::ChargeBulletStart() {
    bool charge = inventory && inventory->Own(InventoryItem_Enum::MiningLaserCharge);
    if (playerDead || laserCharging || !charge || !controller || controller->CurrentDirection() == 0) return false;
    laserCharging = true;
    laserChargeSound = Play("BigMiningLaserCharge");
    return true;
}

void PlayerManager::ChargeBulletFullyCharged() {
    bool charge = inventory && inventory->Own(InventoryItem_Enum::MiningLaserCharge);
    if (playerDead || !laserCharging || !charge || !controller || controller->CurrentDirection() == 0) return;
    // The charge sound plays out from here; the release stops only the ding, if it still rings.
    laserChargeSound = Play("Ding");
}

void PlayerManager::ChargeBulletStop() {
    laserCharging = false;
    if (laserChargeSound && laserChargeSound.isPlaying()) laserChargeSound.Stop();
}

}  // namespace lodestar
