#pragma once

#include "mine/FOWSystem.h"
#include "mine/PersistedBrushReference.h"
#include "mine/RuntimeBrushDatabase.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tilemap/TileSystem.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace lodestar {

class Brush;
struct TileSystemData;

// Saves the mine's four tile layers into the level file as cell records plus the GUIDs of the brushes
// they use, saves the fog's explored bytes beside them, and rebuilds both from there.
class TileMapSerializer : public Component {
public:
    // Starts before the generator, which starts the load.
    static constexpr int kExecutionOrder = -10;

    Ref<RuntimeBrushDatabase> runtimeDb;
    // Copied from TileSystemManager at start.
    Ref<TileSystem> MineSystem;
    Ref<TileSystem> BackgroundSystem;
    Ref<TileSystem> BridgeSystem;
    Ref<TileSystem> SupportSystem;
    Ref<FOWSystem> fogOfWarSystem;

    void Start() override;

    // The map and the fog into the slot's level file; false when a value could not be written.
    bool SaveTileSystems(int slot, int level);
    // Rebuilds the map and the fog of the slot's level file, then sets MineManager::MapLoaded; a file
    // without a map gets a newly generated mine instead.
    Routine LoadTileSystems(int slot, int level);

    // The map halves of the two above. Saving without a layer, or with an empty one, writes no map
    // (and answers true: there was nothing to lose). Loading answers false when the file holds no map.
    bool SerializeMapToJson(TileSystem* mine, TileSystem* background, TileSystem* bridge, TileSystem* support,
                            int slot, int level);
    bool DeserializeMapFromJson(TileSystem* mine, TileSystem* background, TileSystem* bridge,
                                TileSystem* support, int slot, int level);

    // The brush's number in the current save, numbering it on first use; none when the catalogue
    // holds no GUID for it. The entry stays valid until the next call.
    const PersistedBrushReference* RecordBrush(const Brush* brush);
    void ClearTempData();

private:
    void LoadOldFog(const std::string& file, const TileSystem* mine);
    // layers: mine, background, bridge, support; brushes: the saved GUIDs looked up, none if unknown.
    void RestoreCell(const TileSystemData& cell, const std::vector<std::string>& guids,
                     const std::vector<const Brush*>& brushes, TileSystem* const (&layers)[4], TileData& scratch);

    // -1 for a brush the catalogue has no GUID for, so it is reported once per save.
    std::unordered_map<const Brush*, int32_t> _guidMap;
    std::vector<PersistedBrushReference> _guidIndices;
};

}  // namespace lodestar
