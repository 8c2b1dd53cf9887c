#pragma once

#include "movement/RC_Direction.h"
#include "movement/RaycastCollider.h"
#include "platform/core/Vector3.h"

namespace lodestar {

class CharacterTouchControls;
class GameObject;
class PlayerManager;
class RaycastCharacterController;

// A probe fixed to the character's body at (x, y) from its origin, pointing direction.
RaycastCollider Probe(float x, float y, float distance, RC_Direction direction);
// The controller's four probe layers as the scenes name them: ground, pass-through platforms, ladder
// tops and climbables.
void SetProbeLayers(RaycastCharacterController& controller);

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
// miner's look it switches, the parachute, the player's floating-text display, and a bare heads-up
// display with its elevator buttons, for a scene without the level's screens.
PlayerManager* BuildPlayerHub(GameObject* character);
// The same hub without a display of its own, for a scene whose display is the level's
// (BuildLevelScreens): a scene holds one.
PlayerManager* BuildPlayerHubWithoutDisplay(GameObject* character);

// The player's hub and its eight siblings without a character, for scenes that show only the player's
// screens: what they read, with the flashlight's revealer and the dropped bag the gear expects.
PlayerManager* BuildPlayerData();

}  // namespace lodestar
