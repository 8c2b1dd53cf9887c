#pragma once

namespace lodestar {

class GameObject;

// The falling parts of the mine's tile objects (MineHazardPrefabs.cpp registers the falling stone and
// the bridge piece).
class MineHazardPrefabs {
public:
    // A placed ladder falls when what holds it goes: it cannot be climbed while it falls and joins the
    // column it lands on.
    static void AddLadderFall(GameObject* ladder);
};

}  // namespace lodestar
