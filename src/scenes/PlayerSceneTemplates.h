#pragma once

#include "platform/core/Prefab.h"

namespace lodestar {

class EnergyDrinkEffect;
class GameObject;
class PlayerManager;
class Transform;

// Scene data of the player's effects: the mining laser's shots, the jetpack's flame on the miner's
// model and the energy drink's blood-shot overlays on the level's screen canvas.
class PlayerSceneTemplates {
public:
    // A normal shot: a short red bolt with its trigger and a body without gravity, on the layer
    // "MiningLaser", which touches nothing but the mine's tiles.
    static Prefab NormalBullet();
    // A charged shot at full charge (the weapon scales it down): a long bolt in a glow.
    static Prefab ChargedBullet();
    // The flash at the muzzle when a charged shot leaves.
    static Prefab ChargedShotFlash();
    // The hub's laser: the shot templates and the flash, each laser object put at the hand in front of
    // the miner's chest (the muzzle), and a charge glow under each.
    static void SetUpMiningLaser(PlayerManager& player);
    // The flame under the jetpack's nozzle, behind the miner's back; returns the flame object.
    static GameObject* AddJetpackFlame(GameObject* model);
    // The two overlays stretched over the canvas, under everything else on it, and the effect that
    // pulses them.
    static EnergyDrinkEffect* AddEnergyDrinkEffect(Transform* canvas);
};

}  // namespace lodestar
