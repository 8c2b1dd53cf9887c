#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "player/PlayerStatistics.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lodestar {

class GameObject;
class Text;

// The slot's lifetime statistics in one window: clones, credits, the farthest fling, deaths by
// cause, tiles and depth, every ore and find, every item used. A snapshot of the record taken when the
// window opens; the game goes on behind it and the controls stay.
class UIManager_Stats : public Component {
public:
    enum class Format { Integer, Credits, Meters };
    // One label of the window: its name in the scene and the value it shows.
    struct StatLabel {
        std::string_view name;
        int32_t PlayerStatistics::*counter;
        Format format = Format::Integer;
        float PlayerStatistics::*distance = nullptr;
    };
    // Every value of the record but collectibleMined, in window order.
    static const std::array<StatLabel, 48> kLabels;

    Ref<GameObject> statsWindow;
    // By kLabels: cloneCountStat ... portableStoreStat.
    std::array<Ref<Text>, 48> labels;
    // The record last shown.
    PlayerStatistics ps;

    void ShowStatsWindow();
    void HideStatsWindow();

private:
    // A label's text for a record.
    static std::string Shown(const StatLabel& label, const PlayerStatistics& stats);
};

}  // namespace lodestar
