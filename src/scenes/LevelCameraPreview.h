#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace lodestar {

class MineManager;
class TileSystem;
struct Vector3;

// The look-only scene "LevelCameraPreview": the loading scene's generated mine seen through the level
// camera, with a stand-in miner on the respawn pad, the map button and the map's labels. Once the
// mine is built it places the stand-in and adds the camera and the screens, as the level scene comes
// in only after the mine is loaded.
class LevelCameraPreview : public Component {
public:
    Ref<MineManager> mine;

    // The respawn pad's cell centre, where the pad sets the start point; the middle of the mine's top
    // when there is no pad.
    static Vector3 StartPoint(const TileSystem& mine);

    void Update() override;

private:
    void BuildLevelView();
    bool built_ = false;
};

}  // namespace lodestar
