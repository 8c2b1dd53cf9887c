#pragma once

namespace lodestar {

class CameraSkyBoxSelector;
class GameObject;

// The level scene's sky, for the level scene's builder: a CameraSkyBoxSelector on the given camera
// object with every world's sky picture, and the sky decoration (a background planet per world,
// hidden until the selector shows the played world's) high behind the mine.
class LevelSceneSky {
public:
    static CameraSkyBoxSelector* AddTo(GameObject* camera);
};

}  // namespace lodestar
