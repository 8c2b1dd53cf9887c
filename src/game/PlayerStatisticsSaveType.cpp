/*
 * Both directions walk the same table, kPlayerStatisticsFields, so its row order is the layout in
 * the file; moving, adding or removing a row shifts what is read from existing saves.
 */
#include "game/PlayerStatisticsSaveType.h"

#include "player/PlayerStatisticsFields.h"

namespace lodestar {

void PlayerStatisticsSaveType::Write(const PlayerStatistics& record, SaveWriter& writer) const {
    for (const PlayerStatisticsField& field : kPlayerStatisticsFields) {
        // A row with a null counter is taken as a distance, so its distance pointer must be set.
        if (field.counter != nullptr) writer.WriteInt(record.*field.counter);
        else writer.WriteFloat(record.*field.distance);
    }
}

void PlayerStatisticsSaveType::ReadInto(SaveReader& reader, PlayerStatistics& record) const {
    for (const PlayerStatisticsField& field : kPlayerStatisticsFields) {
        if (field.counter != nullptr) record.*field.counter = reader.ReadInt();
        else record.*field.distance = reader.ReadFloat();
    }
}

}  // namespace lodestar
