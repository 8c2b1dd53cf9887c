#include "game/PlayerStatisticsSaveType.h"

namespace lodestar {

void PlayerStatisticsSaveType::Write(const PlayerStatistics& record, SaveWriter& writer) const {
    writer.WriteInt(record.cloneCount);
    writer.WriteInt(record.totalCashEarned);
    writer.WriteInt(record.totalCashSpent);
    writer.WriteInt(record.totalFallDeaths);
    writer.WriteInt(record.totalExplosionDeaths);
    writer.WriteInt(record.totalStoneDeaths);
    writer.WriteInt(record.totalO2Deaths);
    writer.WriteInt(record.totalSuicideDeaths);
    writer.WriteFloat(record.maxRagdollDistance);
    writer.WriteInt(record.totalTilesMined);
    writer.WriteInt(record.deepestLevelMined);
    writer.WriteInt(record.ironMined);
    writer.WriteInt(record.leadMined);
    writer.WriteInt(record.nickelMined);
    writer.WriteInt(record.cobaltMined);
    writer.WriteInt(record.copperMined);
    writer.WriteInt(record.silverMined);
    writer.WriteInt(record.goldMined);
    writer.WriteInt(record.platinumMined);
    writer.WriteInt(record.uraniumMined);
    writer.WriteInt(record.diamondMined);
    writer.WriteInt(record.amethystMined);
    writer.WriteInt(record.sapphireMined);
    writer.WriteInt(record.rubyMined);
    writer.WriteInt(record.garnetMined);
    writer.WriteInt(record.emeraldMined);
    writer.WriteInt(record.topazMined);
    writer.WriteInt(record.mapMined);
    writer.WriteInt(record.bonesMined);
    writer.WriteInt(record.fossilMined);
    writer.WriteInt(record.artifactMined);
    writer.WriteInt(record.collectibleMined);
    writer.WriteInt(record.boxMined);
    writer.WriteInt(record.ladderUsed);
    writer.WriteInt(record.supportUsed);
    writer.WriteInt(record.bridgeUsed);
    writer.WriteInt(record.elevatorUsed);
    writer.WriteInt(record.explosiveTipUsed);
    writer.WriteInt(record.prospectorBotUsed);
    writer.WriteInt(record.dynamiteUsed);
    writer.WriteInt(record.teleporterUsed);
    writer.WriteInt(record.parachuteUsed);
    writer.WriteInt(record.helmetSpikeUsed);
    writer.WriteInt(record.o2RefillUsed);
    writer.WriteInt(record.fuelRefillUsed);
    writer.WriteInt(record.o2StationUsed);
    writer.WriteInt(record.fuelStationUsed);
    writer.WriteInt(record.storeUsed);
    writer.WriteInt(record.energyDrinkUsed);
}

void PlayerStatisticsSaveType::ReadInto(SaveReader& reader, PlayerStatistics& record) const {
    record.cloneCount = reader.ReadInt();
    record.totalCashEarned = reader.ReadInt();
    record.totalCashSpent = reader.ReadInt();
    record.totalFallDeaths = reader.ReadInt();
    record.totalExplosionDeaths = reader.ReadInt();
    record.totalStoneDeaths = reader.ReadInt();
    record.totalO2Deaths = reader.ReadInt();
    record.totalSuicideDeaths = reader.ReadInt();
    record.maxRagdollDistance = reader.ReadFloat();
    record.totalTilesMined = reader.ReadInt();
    record.deepestLevelMined = reader.ReadInt();
    record.ironMined = reader.ReadInt();
    record.leadMined = reader.ReadInt();
    record.nickelMined = reader.ReadInt();
    record.cobaltMined = reader.ReadInt();
    record.copperMined = reader.ReadInt();
    record.silverMined = reader.ReadInt();
    record.goldMined = reader.ReadInt();
    record.platinumMined = reader.ReadInt();
    record.uraniumMined = reader.ReadInt();
    record.diamondMined = reader.ReadInt();
    record.amethystMined = reader.ReadInt();
    record.sapphireMined = reader.ReadInt();
    record.rubyMined = reader.ReadInt();
    record.garnetMined = reader.ReadInt();
    record.emeraldMined = reader.ReadInt();
    record.topazMined = reader.ReadInt();
    record.mapMined = reader.ReadInt();
    record.bonesMined = reader.ReadInt();
    record.fossilMined = reader.ReadInt();
    record.artifactMined = reader.ReadInt();
    record.collectibleMined = reader.ReadInt();
    record.boxMined = reader.ReadInt();
    record.ladderUsed = reader.ReadInt();
    record.supportUsed = reader.ReadInt();
    record.bridgeUsed = reader.ReadInt();
    record.elevatorUsed = reader.ReadInt();
    record.explosiveTipUsed = reader.ReadInt();
    record.prospectorBotUsed = reader.ReadInt();
    record.dynamiteUsed = reader.ReadInt();
    record.teleporterUsed = reader.ReadInt();
    record.parachuteUsed = reader.ReadInt();
    record.helmetSpikeUsed = reader.ReadInt();
    record.o2RefillUsed = reader.ReadInt();
    record.fuelRefillUsed = reader.ReadInt();
    record.o2StationUsed = reader.ReadInt();
    record.fuelStationUsed = reader.ReadInt();
    record.storeUsed = reader.ReadInt();
    record.energyDrinkUsed = reader.ReadInt();
}

}  // namespace lodestar
