#pragma once

#include "platform/audio/SoundHandle.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "platform/core/Vector3.h"
#include "platform/tilemap/TileIndex.h"
#include "player/PlayerStatistics.h"

namespace lodestar {

class GameObject;
class PlayerFuelTank;
class PlayerInventory;
class PlayerO2Tank;
class RaycastCharacterController;

// The player's hub in the level scene.
class PlayerManager : public Singleton<PlayerManager> {
public:
    // Starts after the heads-up display, before the tanks.
    static constexpr int kExecutionOrder = 10;

    Ref<PlayerInventory> inventory;
    Ref<PlayerO2Tank> o2Tank;
    Ref<PlayerFuelTank> fuelTank;
    Ref<RaycastCharacterController> controller;
    Ref<GameObject> characterGO;
    bool playerDead = false;
    bool godModeActive = false;

    // The tools the character carries: a pickaxe in either hand or on the back, a laser in either hand.
    Ref<GameObject> pickaxeLeftGO;
    Ref<GameObject> pickaxeRightGO;
    Ref<GameObject> pickaxeBackGO;
    Ref<GameObject> mineLaserLeftGO;
    Ref<GameObject> mineLaserRightGO;

    PlayerStatistics playerStats;

    // The mining laser: shot speeds, the shot templates (each with a physics body), the charge.
    float bulletSpeed = 5.0f;
    float bulletChargedSpeed = 20.0f;
    Prefab normalBulletPrefab;
    Prefab largeBulletPrefab;
    bool laserCharging = false;
    SoundHandle laserChargeSound;
    // The last hand tool was the pickaxe (else the laser).
    bool pickaxeActiveprev = true;

    // Tool switches; each does nothing while the player is dead.
    void EnableRightPickaxe();
    void DisablePickaxe();
    void EnableLeftMiningLaser();
    void EnableRightMiningLaser();
    void DisableMiningLasers();
    // Back to the hand tool used last.
    void EnablePreviousTool();

    // The laser's shots and charge cues, timed by the touch controls. Each does nothing for a dead
    // player or a character facing neither way; the charge also needs MiningLaserCharge.
    void FireBullet();
    // percentCharged 0..1 scales the shot and its speed.
    void FireChargedBullet(float percentCharged);
    // True when a charge began now.
    bool ChargeBulletStart();
    void ChargeBulletFullyCharged();
    void ChargeBulletStop();
    // The shown laser's position, else the hub's.
    Vector3 GetMiningLaserPosition() const;

    // The player's cell everywhere: the mine cell closest to the character raised by 0.2.
    TileIndex GetPlayerTileIndex() const;
    // World centre of the player's cell.
    Vector3 GetPlayerTileIndexWorldPosition() const;
};

}  // namespace lodestar
