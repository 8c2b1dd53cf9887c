#pragma once

#include "platform/core/Vector3.h"

namespace lodestar {

class CharacterTouchControls;
class GameObject;
class PlayerManager;

// The character: its object (tag and layer "Player", local scale 0.5), its direction checker, its
// controller with the probe layout and tuning values the game uses, and the miner's model with its
// animator and ragdoll. Input sources are the caller's:
// it sets the controller's touchControls and keyboardControls before the first frame.
GameObject* BuildCharacter(const Vector3& position);

// The player's input sources on the character: the touch controls as the controller's touchControls
// (the default), worked by the on-screen controls and, on a desktop, by the keys of
// TouchControlsKeyboard; and the keyboard source as its keyboardControls.
CharacterTouchControls* AddPlayerInput(GameObject* character);

// The level's player hub for a character built by BuildCharacter: its eight siblings, the pieces of the
// miner's look it switches, the parachute, the player's floating-text display, and the heads-up display
// with its elevator buttons.
PlayerManager* BuildPlayerHub(GameObject* character);

}  // namespace lodestar
