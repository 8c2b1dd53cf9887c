#pragma once

#include "platform/audio/SoundHandle.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Singleton.h"
#include "platform/core/Vector3.h"
#include "platform/tilemap/TileIndex.h"
#include "player/CharacterSkin_ENUM.h"
#include "player/PlayerStatistics.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lodestar {

class Animation;
class AnimatorRenderer;
class FloatingText;
class GameObject;
class MineManager;
class PlayerBackpack;
class PlayerFlashlight;
class PlayerFuelTank;
class PlayerInventory;
class PlayerO2Tank;
class PlayerPrecision;
class PlayerStrength;
class PlayerUpgrades;
class RaycastCharacterController;
class SpriteParticles;
class TileSystemManager;
class TouchButton;

// The player's hub in the level scene: it sits with its eight sibling components, holds the character
// and the pieces of its look, answers which mine cell the player is in, restores the player's saved
// state when the level opens, tracks depth and the tiles-mined milestones, sells the backpack, switches
// tools, abilities and skins, opens and closes the parachute, and takes the first steps of death and
// respawn. Its definitions are spread by concern: PlayerManager.cpp (wake-up, start, frame, queries),
// PlayerManagerTools.cpp (tools, looks, skins, parachute), PlayerManagerAbilities.cpp (abilities and
// switches), PlayerManagerLife.cpp (milestones, sale, death and respawn), PlayerManagerLaser.cpp (the
// mining laser).
class PlayerManager : public Singleton<PlayerManager> {
public:
    // Starts after the heads-up display, the pop-ups and the backpack, before the tanks.
    static constexpr int kExecutionOrder = 10;

    // The eight sibling components on the hub's object, looked up at wake-up.
    Ref<PlayerInventory> inventory;
    Ref<PlayerUpgrades> upgrades;
    Ref<PlayerBackpack> backpack;
    Ref<PlayerO2Tank> o2Tank;
    Ref<PlayerFuelTank> fuelTank;
    Ref<PlayerFlashlight> flashlight;
    Ref<PlayerPrecision> precision;
    Ref<PlayerStrength> strength;
    // The controller on characterGO, looked up at wake-up.
    Ref<RaycastCharacterController> controller;
    // From KillPlayer until Respawn.
    bool playerDead = false;
    bool godModeActive = false;
    bool infFuelActive = false;

    // The tools the character carries: a pickaxe in either hand or on the back, each in three looks
    // (0 plain, 1 stone, 2 zirconia), the explosive tip's glow on the hand pickaxes, a laser in either
    // hand.
    Ref<GameObject> pickaxeLeftGO;
    std::vector<Ref<GameObject>> pickaxeLeftUpgrade;
    Ref<GameObject> pickaxeLeftExplosiveTipParticle;
    Ref<GameObject> pickaxeRightGO;
    std::vector<Ref<GameObject>> pickaxeRightUpgrade;
    Ref<GameObject> pickaxeRightExplosiveTipParticle;
    Ref<GameObject> pickaxeBackGO;
    std::vector<Ref<GameObject>> pickaxeBackUpgrade;
    Ref<GameObject> backpackGO;
    Ref<GameObject> helmetSpikeGO;
    Ref<GameObject> parachuteGO;
    // The body's picture; its art prefix is the skin ("miner/robot/").
    Ref<AnimatorRenderer> characterMesh;
    // The body's art prefix by CharacterSkin_ENUM value. The backpack is painted with the body, so it
    // follows the same prefix.
    std::vector<std::string> characterSkins;
    // An accessory by CharacterSkin_ENUM value; an entry may be empty.
    std::vector<Ref<GameObject>> characterSkinAccessories;
    Ref<GameObject> mineLaserLeftGO;
    Ref<GameObject> mineLaserRightGO;
    bool parachuteOpen = false;
    // On parachuteGO, looked up at wake-up: the clips "Start", "Open" and "Close".
    Ref<Animation> parachuteAnim;
    // The hand tools shown when the character was hidden, given back when it is shown.
    bool pickaxeLeftVisible = false;
    bool pickaxeRightVisible = false;
    bool mineLaserLeftVisible = false;
    bool mineLaserRightVisible = false;
    // The ability buttons of the touch controls.
    Ref<TouchButton> JumpButton;
    Ref<TouchButton> JetpackButton;
    Ref<TouchButton> MiningLaserButton;
    // The player's floating-text display; the mine's display is set to it at start.
    Ref<FloatingText> floatingText;
    // The character (its position is the player's) and its model.
    Ref<GameObject> characterGO;
    Ref<GameObject> characterModelGO;

    // The slot's statistics: a new record, replaced by the saved one at start.
    PlayerStatistics playerStats;
    // Rows below the start row of the model's cell.
    int32_t playerDepth = 0;
    // The mining laser: shot speeds (a charged shot's at full charge), the shot templates (each with
    // a physics body), the charged shot's muzzle flash and the glows at the hands while it charges.
    float bulletSpeed = 5.0f;
    float bulletChargedSpeed = 20.0f;
    Prefab normalBulletPrefab;
    Prefab largeBulletPrefab;
    Prefab largeBulletParticlePrefab;
    Ref<SpriteParticles> largeBulletChargeParticleLeft;
    Ref<SpriteParticles> largeBulletChargeParticleRight;
    bool laserCharging = false;
    // The charge's sound, then the full-charge ding.
    SoundHandle laserChargeSound;
    // totalTilesMined at the last milestone submission.
    int32_t tempTilesMined = 0;
    CharacterSkin_ENUM currentSkin = CharacterSkin_ENUM::Default;
    // The running-shoe state before a forced switch-on.
    bool prevRunningShoeState = false;
    // The last hand tool was the pickaxe (else the laser).
    bool pickaxeActiveprev = true;

    void Awake() override;
    void Start() override;
    // Depth, the deepest level and the tiles-mined milestones.
    void Update() override;

    // ---- Where the player is ----
    // The player's cell everywhere: the mine cell closest to the character raised by 0.2.
    TileIndex GetPlayerTileIndex() const;
    // Downward strikes: the cell closest to the character shifted a quarter cell the way it faces.
    TileIndex GetPlayerTileIndex_MineDown() const;
    // The cell closest to the model, not raised.
    TileIndex GetPlayerModelTileIndex() const;
    // World centre of the player's cell.
    Vector3 GetPlayerTileIndexWorldPosition() const;
    Vector3 GetPlayerWorldPos() const;
    // The mine holds a mountain-edge tile at the cell.
    bool PlayerIsOnMtnEdge(TileIndex index) const;
    // The background behind the player's cell is the mine's inside, not its edge.
    bool PlayerIsInMine() const;

    // A short text rising over the player, through the mine's floating-text display when it is set.
    void PlayerFloatingText(const std::string& message);

    // ---- Tools and looks; the tool switches do nothing while the player is dead ----
    void EnableLeftPickaxe();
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
    void EnableBackpack();
    void DisableBackpack();

    // ---- Abilities and switches ----
    // Ability buttons appear unless a message pop-up is open (closing it restores them).
    void ActivateJump();
    void ActivateJetpack();
    void ActivateMiningLaser();
    void ActivateDoubleJump();
    // Toggles, with a floating text and a log line.
    void ActivateRunningShoes();
    void ActivateGodMode();
    void ActivateInfFuel();
    // Running shoes on for a while (the energy drink), then back to how they were.
    void ActivateRunningShoesForced();
    void DeactivateRunningShoesForced();
    bool RunningShoesActive() const;
    // Silent switches, for the game load.
    void SetGodMode(bool on) { godModeActive = on; }
    void SetInfFuelMode(bool on) { infFuelActive = on; }

    // ---- Skins ----
    // Shows the skin, and keeps it for every slot (global "skin").
    void SetCharacterSkin(CharacterSkin_ENUM skin);
    CharacterSkin_ENUM GetCharacterSkin() const { return currentSkin; }

    // ---- Parachute ----
    void OpenParachute();
    void CloseParachute();

    // ---- Milestones, sale, death and respawn ----
    // The tiles-mined leaderboard, then each tile-count achievement reached and not yet unlocked.
    void SubmitGameCenterUpdatesForMining();
    // Sells the carried ore (doubled by the credit doubler); an empty backpack sells silently.
    void SellBackpack();
    // Once until the next respawn: the backpack is dropped, the parachute closed, the context
    // buttons and the shop put away.
    void KillPlayer();
    // The end of the respawn sequence: full tanks, the backpack back, one clone more.
    void Respawn();
    // The respawn sequence hides the character (remembering its hand tools) and shows it again.
    void SetCharacterVisibility(bool visible);

    // ---- The mining laser (PlayerManagerLaser.cpp) ----
    // Its shots and charge cues, timed by the touch controls. Each does nothing for a dead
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

private:
    Routine DoParachuteStartAnimation();
    Routine DoParachuteCloseAnimation();
    // A level's start: its saved state, or the messages of a new mine.
    void StartLevel();

    // The level's mine and tile layers, kept from start; a bare character fixture has neither.
    Ref<MineManager> mine_;
    Ref<TileSystemManager> tiles_;
};

}  // namespace lodestar
