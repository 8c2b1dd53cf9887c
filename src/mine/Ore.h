#pragma once

#include "mine/TileOre_ENUM.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace lodestar {

class GameObject;

// An ore pickup lying loose in the mine (every template of MineManager::ore_prefabs carries one). The
// character takes it into the backpack by touching it; a box waits for the heads-up display's Open
// button instead; an artefact answers the artefact radar with a marker.
class Ore : public Component {
public:
    TileOre_ENUM type = TileOre_ENUM::_Invalid;
    // An artefact's source tile centre: its key in MineManager::artifactLocationList.
    Vector3 originalTilePosition;
    bool collected = false;
    bool isArtifact = false;
    // The radar's marker on this pickup, if any.
    Ref<GameObject> tempParticleGameObj;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // The heads-up display's Open button on a Box or BigBox: its draws, then the box is gone.
    void OpenBox();
    // The artefact radar went off: an artefact pickup puts on its marker unless it wears one.
    void onArtifactRadar();

private:
    bool IsBox() const { return type == TileOre_ENUM::Box || type == TileOre_ENUM::BigBox; }
    void LeaveMine();
};

}  // namespace lodestar
