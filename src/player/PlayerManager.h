#pragma once

#include "platform/core/Singleton.h"
#include "platform/core/Ref.h"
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
    // Rows below the start row of the model's cell.
    int32_t playerDepth = 0;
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

    // The player's cell everywhere: the mine cell closest to the character raised by 0.2.
    TileIndex GetPlayerTileIndex() const;
    // World centre of the player's cell.
    Vector3 GetPlayerTileIndexWorldPosition() const;
};

}  // namespace lodestar
