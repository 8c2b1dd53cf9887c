#pragma once

namespace lodestar {

class GameObject;
class SimpleHealth;

// The character's health as the level has it: it respawns at zero health, a deadly fall kills, and a
// small bar over the head shows a hit. For a character built by BuildCharacter.
SimpleHealth* AddCharacterHealth(GameObject* character);

}  // namespace lodestar
