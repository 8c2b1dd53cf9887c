#pragma once

#include "platform/audio/SoundHandle.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "platform/core/Vector3.h"
#include "platform/tilemap/TileIndex.h"
#include "player/PlayerStatistics.h"

#include <string>
#include <vector>

namespace lodestar {

class GameObject;
class PlayerBackpack;
class PlayerFlashlight;
class PlayerFuelTank;
class PlayerInventory;
class PlayerO2Tank;
class PlayerPrecision;
class PlayerStrength;
class PlayerUpgrades;
class RaycastCharacterController;
class TouchButton;

// The player's hub in the level scene.
class PlayerManager : public Singleton<PlayerManager> {
public:
    // Starts after the heads-up display, before the tanks.
    static constexpr int kExecutionOrder = 10;

    // The eight sibling components on the hub's object.
    Ref<PlayerInventory> inventory;
    Ref<PlayerUpgrades> upgrades;
    Ref<PlayerBackpack> backpack;
    Ref<PlayerO2Tank> o2Tank;
    Ref<PlayerFuelTank> fuelTank;
    Ref<PlayerFlashlight> flashlight;
    Ref<PlayerPrecision> precision;
    Ref<PlayerStrength> strength;
    Ref<RaycastCharacterController> controller;
    Ref<GameObject> characterGO;
    bool playerDead = false;
    bool godModeActive = false;
    bool infFuelActive = false;

    // The tools the character carries: a pickaxe in either hand or on the back, a laser in either hand.
    Ref<GameObject> pickaxeLeftGO;
    Ref<GameObject> pickaxeRightGO;
    Ref<GameObject> pickaxeBackGO;
    Ref<GameObject> mineLaserLeftGO;
    Ref<GameObject> mineLaserRightGO;
    // Each pickaxe's three looks: 0 plain, 1 stone, 2 zirconia.
    std::vector<Ref<GameObject>> pickaxeLeftUpgrade;
    std::vector<Ref<GameObject>> pickaxeRightUpgrade;
    std::vector<Ref<GameObject>> pickaxeBackUpgrade;
    Ref<GameObject> pickaxeLeftExplosiveTipParticle;
    Ref<GameObject> pickaxeRightExplosiveTipParticle;
    Ref<GameObject> backpackGO;
    Ref<GameObject> helmetSpikeGO;
    // The ability buttons of the touch controls.
    Ref<TouchButton> JumpButton;
    Ref<TouchButton> JetpackButton;
    Ref<TouchButton> MiningLaserButton;
    // The running-shoe state before a forced switch-on.
    bool prevRunningShoeState = false;

    PlayerStatistics playerStats;
    // Rows below the start row of the model's cell.
    int32_t playerDepth = 0;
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

    // The pickaxe look of the best pickaxe owned, on all three pickaxes.
    void SetPickaxeMesh();
    void SetExplosiveTipActive(bool on);
    void EnableHelmetSpike();
    void DisableHelmetSpike();
    void DisableBackpack();

    // Ability buttons appear unless a message pop-up is open (closing it restores them).
    void ActivateJump();
    void ActivateJetpack();
    void ActivateMiningLaser();
    void ActivateDoubleJump();
    // Toggles, with a floating text and a log line.
    void ActivateGodMode();
    void ActivateInfFuel();
    // Running shoes on for a while (the energy drink), then back to how they were.
    void ActivateRunningShoesForced();
    void DeactivateRunningShoesForced();
    // The controller always runs.
    bool RunningShoesActive() const;

    // The tiles-mined leaderboard, and the tile-count achievements not yet unlocked.
    void SubmitGameCenterUpdatesForMining();

    // A short text rising over the player, through the mine's floating-text display when it is set.
    void PlayerFloatingText(const std::string& message);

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
    // Where the character is.
    Vector3 GetPlayerWorldPos() const;
};

}  // namespace lodestar
