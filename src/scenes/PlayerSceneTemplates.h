#pragma once

namespace lodestar {

class EnergyDrinkEffect;
class GameObject;
class Transform;

// Scene data of the player's effects: the jetpack's flame on the miner's model and the energy drink's
// blood-shot overlays on the level's screen canvas.
class PlayerSceneTemplates {
public:
    // The flame under the jetpack's nozzle, behind the miner's back; returns the flame object.
    static GameObject* AddJetpackFlame(GameObject* model);
    // The two overlays stretched over the canvas, under everything else on it, and the effect that
    // pulses them.
    static EnergyDrinkEffect* AddEnergyDrinkEffect(Transform* canvas);
};

}  // namespace lodestar
