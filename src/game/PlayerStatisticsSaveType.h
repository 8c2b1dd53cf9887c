#pragma once

#include "player/PlayerStatistics.h"
#include "platform/save/SaveType.h"

namespace lodestar {

// Saves the 49 statistics in 196 bytes, in declaration order; maxRagdollDistance is the one float.
class PlayerStatisticsSaveType : public SaveType<PlayerStatistics> {
public:
    PlayerStatisticsSaveType() : SaveType("PlayerStatistics") {}

    void Write(const PlayerStatistics& record, SaveWriter& writer) const override;
    void ReadInto(SaveReader& reader, PlayerStatistics& record) const override;
};

}  // namespace lodestar
