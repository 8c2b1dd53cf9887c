#pragma once

namespace lodestar {

class GameObject;
class PlayerManager;

// For the scenes that play the miner by themselves on a loading scene's mine: the screens the player
// hub talks to (none of them shown), the hub, which puts the character on the mine's start point, and
// the level camera following the miner.
PlayerManager* BuildDirectedMinerHub(GameObject* character);

}  // namespace lodestar
