/*
 * Turns strikes, lasers, spikes and dynamite into cracked or broken tiles. A hit first decides
 * whether the tile may be struck, then StrikesLeftAfter tells whether it goes to CrackTile, which
 * changes the tile's look or counter, or to BreakTile. BreakTile is the common end of every break
 * here: it erases the tile, then handles fog, drops, effects, supports and the stones above.
 * Dynamite lists its cells first and hits them afterwards. Damage is kept in the tile's own user
 * flags, so painting a tile anew also resets its count.
 */
#include "mine/FallDelay.h"
#include "mine/MineGenerator.h"
#include "mine/MineManager.h"
#include "mine/TileFlags.h"
#include "mine/TileItem_ENUM.h"
#include "mine/TileType_ENUM.h"
#include "platform/core/GameObject.h"
#include "platform/services/Localization.h"
#include "platform/tilemap/TileData.h"
#include "platform/tilemap/TileSystem.h"
#include "player/PlaySfx.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "player/PlayerPrecision.h"

#include <algorithm>

namespace lodestar {

namespace {

constexpr int kStoneFall = static_cast<int>(TileType_ENUM::StoneFall);
constexpr int kStoneNoFall = static_cast<int>(TileType_ENUM::StoneNoFall);
constexpr int kBox = static_cast<int>(TileOre_ENUM::Box);
constexpr int kMap = static_cast<int>(TileOre_ENUM::Map);
constexpr int kArtifact = static_cast<int>(TileOre_ENUM::Artifact);
constexpr int kSupport = static_cast<int>(TileItem_ENUM::Support);

// Where the hit effect shows, half a cell toward the striker, and how it is turned.
struct HitPlacement {
    Vector3 offset;
    Quaternion rotation;
};
HitPlacement HitPlacementFrom(MineDirection direction) {
    switch (direction) {
        case MineDirection::FROMABOVE: return {Vector3(0.0f, 0.5f, 0.0f), Quaternion::Euler(270.0f, 90.0f, 0.0f)};
        case MineDirection::FROMBELOW: return {Vector3(0.0f, -0.5f, 0.0f), Quaternion::Euler(90.0f, 90.0f, 0.0f)};
        case MineDirection::FROMLEFT: return {Vector3(-0.5f, 0.0f, 0.0f), Quaternion::Euler(180.0f, 90.0f, 0.0f)};
        case MineDirection::FROMRIGHT: return {Vector3(0.5f, 0.0f, 0.0f), Quaternion::Euler(0.0f, 90.0f, 0.0f)};
    }
    return {Vector3::zero(), Quaternion::identity()};
}

// The strikes of one strength still needed to break a tile after a hit of `strength`.
int StrikesLeftAfter(int flags, int a, int strength) {
    // A tile passes through four looks, states 0 to 3, each lasting `a` strikes, and breaks when
    // this falls below 1. With a = 2, state 0 and a counter of 1, a strike of 1 leaves 1 + 2 * 3 +
    // 1 - 1 = 7. The counter runs down to 0 within a state, hence the + 1 for the strike that ends
    // it.
    return TileFlags::GetStrikesToNextState(flags) + a * (3 - TileFlags::GetTileState(flags)) + 1 - strength;
}

}  // namespace

int MineManager::MineTileAtIndex(TileIndex index, bool canMineStoneFall, bool canMineStoneNoFall, int strength,
                                 MineDirection direction) {
    TileSystem* mine = MineLayer();
    TileData* tile = mine != nullptr ? mine->GetTile(index) : nullptr;
    if (tile == nullptr) return 63;
    // The flags are copied out because BreakTile erases the tile they came from, while the type is
    // still needed for the result.
    const int f = tile->userFlags;
    const int t = TileFlags::GetTileType(f);
    const bool strikable = TileFlags::TileCanBeMined(f) || (t == kStoneNoFall && canMineStoneNoFall) ||
                           (t == kStoneFall && canMineStoneFall);
    // This comes before the explosive tip is looked at, so a refused strike on falling stone
    // leaves the tip armed.
    if (!strikable) {
        PlaySfx("Pickaxe");
        return t;
    }

    const Prefab* hit = nullptr;
    if (t == kStoneNoFall)
        hit = &stoneNoFallPickaxeHitParticlePrefab;
    else if (t == kStoneFall)
        hit = &stoneFallPickaxeHitParticlePrefab;
    else if (TileFlags::GetTileOreType(f) == kBox)
        hit = &boxPickaxeHitParticlePrefab;
    else if (MineGenerator* generator = Singleton<MineGenerator>::Instance())
        hit = &generator->groundPickaxeHitParticlePrefab;
    if (hit != nullptr) {
        const HitPlacement at = HitPlacementFrom(direction);
        SpawnParticle(*hit, mine->WorldPositionFromTileIndex(index) + at.offset, at.rotation);
    }
    PlaySfx("Pickaxe");

    PlayerManager* player = Singleton<PlayerManager>::Instance();
    PlayerInventory* inventory = player != nullptr ? player->inventory.get() : nullptr;
    if (inventory != nullptr && inventory->ExplosiveTipArmed && t == kStoneFall) {
        // The tip shatters falling stone whatever the strength, and is spent on it.
        inventory->ExplosiveTipArmed = false;
        player->SetExplosiveTipActive(false);
        BreakTile(index, f, BreakForm::Strike, true, false);
        return t;
    }

    const int a = StrikesPerState(f);
    // A strength above what is left breaks the tile just the same; the surplus is not carried to
    // another cell.
    if (StrikesLeftAfter(f, a, strength) < 1) {
        BreakTile(index, f, BreakForm::Strike, true, false);
        return t;
    }
    CrackTile(index, *tile, strength, true);
    return 63;
}

void MineManager::CrackTile(TileIndex index, TileData& tile, int strength, bool keepVariation) {
    const int f = tile.userFlags;
    const int s = TileFlags::GetTileState(f);
    const int a = StrikesPerState(f);
    // Strikes done since the tile was intact, this hit included; dividing by the strikes per state
    // gives the new state. Callers break the tile when no strikes are left, so done is at most 4 *
    // a - 1 and n at most 3. With a = 2, state 0, counter 1 and strength 3, five strikes are left,
    // done is 3 and n is 1.
    const int done = 4 * a - StrikesLeftAfter(f, a, strength);
    const int n = done / a;
    // Still within the same look: lowering the counter is enough, and the tile need not be
    // repainted.
    if (n == s) {
        tile.userFlags = TileFlags::DecrementStrikesToNextState(f, strength);
        return;
    }
    const BrushArray* row = CrackRow(f);
    const Brush* look = row != nullptr ? (*row)[n] : nullptr;
    TileSystem* mine = MineLayer();
    // Without the next look the tile keeps the one it has; a brush table is missing a crack state.
    if (look == nullptr || mine == nullptr) return;
    // A cracked ground tile keeps its own look within the new state.
    const int variation = tile.variationIndex;
    TileData* painted = mine->PaintTile(index.row, index.column, look);
    if (painted == nullptr) return;
    if (keepVariation && !TileFlags::TileIsOre(f)) mine->CycleVariation(index.row, index.column, variation);
    // The fresh look starts with its own full counter, so the strikes that reach into the new
    // state are taken off again. In the example of 3 strikes done at 2 per state, 3 % 2 = 1 is
    // taken off.
    painted->userFlags = TileFlags::DecrementStrikesToNextState(painted->userFlags, done % a);
}

void MineManager::BreakTile(TileIndex index, int f, BreakForm form, bool revealFOW, bool laser) {
    TileSystem* mine = MineLayer();
    if (mine == nullptr) return;
    const int t = TileFlags::GetTileType(f);
    const int ore = TileFlags::GetTileOreType(f);
    // Erasing comes first because the later steps need an open cell: PlaceSupportAtIndex fills
    // only cells it can pass, and the stones above fall into the gap. The flags arrive by value
    // for the same reason.
    mine->EraseTile(index.row, index.column);
    mine->RefreshSurroundingTiles(index.row, index.column, true);

    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (player != nullptr) PlayerStatistics::Add(player->playerStats.totalTilesMined, 1);
    // Strikes and blasts always lift the fog; an immediate break does so only when the caller
    // asks.
    if (form != BreakForm::Immediate || revealFOW) RevealFog(index);
    SpawnOreObject(f, index);
    // The precision dice are rolled for every broken tile, ore or not.
    const bool bonus = player != nullptr && player->precision && player->precision->RollPrecisionDice();
    // The bonus repeats the tile's own drop a quarter of a second later. Ground tiles gain
    // nothing, as SpawnOreObject ignores flags that are not ore. An artefact is never doubled, and
    // an immediate break earns the bonus only with the laser.
    if (bonus && ore != kArtifact && (form != BreakForm::Immediate || laser))
        StartCoroutine(WaitThenSpawnOreObject(f, index));
    if (ore == kMap && player != nullptr) player->PlayerFloatingText(Localization::Get("Game/MAP REVEALED"));
    if (form == BreakForm::Strike || (form == BreakForm::Immediate && laser)) PlaySfx("MiningLaserHit");

    const Prefab* crumble = nullptr;
    if (t == kStoneNoFall)
        crumble = &stoneNoFallCrumbleParticlePrefab;
    else if (t == kStoneFall)
        crumble = &stoneFallCrumbleParticlePrefab;
    else if (ore == kBox)
        crumble = &boxCrumbleParticlePrefab;
    else if (MineGenerator* generator = Singleton<MineGenerator>::Instance())
        crumble = &generator->groundCrumbleParticlePrefab;
    if (crumble != nullptr) SpawnParticle(*crumble, mine->WorldPositionFromTileIndex(index));

    // A support column next to the new gap carries on through it.
    TileSystem* supports = SupportLayer();
    if (ItemAt(supports, index.row - 1, index.column) == kSupport || ItemAt(supports, index.row + 1, index.column) == kSupport)
        PlaceSupportAtIndex(index);
    // Comes last, after any support has been carried through the gap.
    MakeTilesFall(index);
}

bool MineManager::DestroyTileAtIndex(TileIndex index, bool revealFOW, bool laser) {
    TileSystem* mine = MineLayer();
    const TileData* tile = mine != nullptr ? mine->GetTile(index) : nullptr;
    if (tile == nullptr) return false;
    const int f = tile->userFlags;
    const int t = TileFlags::GetTileType(f);
    // Falling stone always gives way here, fixed stone only to the laser. Strikes and crack states
    // play no part, so an intact tile goes in one call.
    if (!TileFlags::TileCanBeMined(f) && t != kStoneFall && !(laser && t == kStoneNoFall)) return false;
    BreakTile(index, f, BreakForm::Immediate, revealFOW, laser);
    return true;
}

void MineManager::DetonateDynamiteAtPosition(const Vector3& dynamitePosition, int radius) {
    TileSystem* mine = MineLayer();
    if (mine == nullptr) return;
    const TileIndex origin = mine->ClosestTileIndexFromWorld(dynamitePosition);
    // The disc goes first, then the ring around it at reduced force. A radius of 1 covers the 3 by
    // 3 block around the charge, nine cells, and the ring of radius 2 adds twelve more: that
    // block's outer neighbours without the four far corners.
    DrawFilledCircle_Dynamite(origin, radius);
    DrawCircle_Dynamite(origin, radius + 1);
}

std::vector<TileIndex> MineManager::DrawFilledCircle_Dynamite(TileIndex origin, int radius) {
    std::vector<TileIndex> cells;
    auto add = [&cells](int row, int column) {
        const TileIndex cell(row, column);
        // The mirrored rows name some cells twice, for example the middle row when y is 0. Without
        // this test a stone in such a cell would take two hits from one blast.
        if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
    };
    const int oR = origin.row, oC = origin.column;
    int x = radius, y = 0, xChange = 1 - 2 * radius, yChange = 0, radiusError = 0;
    while (x >= y) {
        // Each step fills two pairs of rows, y and x away from the origin, so the disc is complete
        // once x and y meet. A negative radius never enters the loop and lists nothing.
        for (int c = oC - x; c <= oC + x; ++c) {
            add(oR + y, c);
            add(oR - y, c);
        }
        for (int c = oC - y; c <= oC + y; ++c) {
            add(oR + x, c);
            add(oR - x, c);
        }
        ++y;
        radiusError += yChange;
        yChange += 2;
        // The error tracks how far the edge has drifted outward; once it is too large, x moves in
        // by one cell.
        if (2 * radiusError + xChange > 0) {
            --x;
            radiusError += xChange;
            xChange += 2;
        }
    }
    TileSystem* mine = MineLayer();
    // Hits start only when the list is complete, so broken tiles cannot change the shape. Cells
    // off the map are skipped here but stay in the returned list.
    for (const TileIndex& cell : cells)
        if (mine != nullptr && mine->InBounds(cell.row, cell.column)) MineTileAtIndex_Dynamite(cell, false);
    return cells;
}

std::vector<TileIndex> MineManager::DrawCircle_Dynamite(TileIndex origin, int radius) {
    std::vector<TileIndex> cells;
    if (radius < 0) return cells;
    auto add = [&cells](int row, int column) {
        const TileIndex cell(row, column);
        if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
    };
    const int oR = origin.row, oC = origin.column;
    int x = radius, y = 0, err = 1 - x;
    while (x >= y) {
        // One computed point is mirrored into all eight octants; where the mirrors meet, on the
        // axes and diagonals, add drops the repeats.
        add(oR + y, oC + x);
        add(oR + x, oC + y);
        add(oR + y, oC - x);
        add(oR + x, oC - y);
        add(oR - y, oC - x);
        add(oR - x, oC - y);
        add(oR - y, oC + x);
        add(oR - x, oC + y);
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x + 1);
        }
    }
    TileSystem* mine = MineLayer();
    for (const TileIndex& cell : cells)
        if (mine != nullptr && mine->InBounds(cell.row, cell.column)) MineTileAtIndex_Dynamite(cell, true);
    return cells;
}

void MineManager::MineTileAtIndex_Dynamite(TileIndex index, bool isBorder) {
    TileSystem* mine = MineLayer();
    TileData* tile = mine != nullptr ? mine->GetTile(index) : nullptr;
    if (tile == nullptr) return;
    const int f = tile->userFlags;
    const bool stoneFall = TileFlags::GetTileType(f) == kStoneFall;
    // Fixed stone, the boundary and placed items survive every blast.
    if (!TileFlags::TileCanBeMined(f) && !stoneFall) return;
    if (stoneFall || isBorder) {
        // A hit worth two crack states.
        const int strength = 2 * StrikesPerState(f);
        if (StrikesLeftAfter(f, StrikesPerState(f), strength) > 0) {
            CrackTile(index, *tile, strength, false);
            return;
        }
    }
    BreakTile(index, f, BreakForm::Dynamite, true, false);
}

void MineManager::MakeTilesFall(TileIndex index) {
    TileSystem* mine = MineLayer();
    if (mine == nullptr || !mine->InBounds(index.row, index.column)) return;
    for (int row = index.row - 1; row >= 0; --row) {
        const TileData* tile = mine->GetTile(row, index.column);
        // A gap does not end the walk, so stone further up the column is told to fall as well. The
        // first tile that cannot fall holds up everything above it.
        if (tile == nullptr) continue;
        if (!TileFlags::TileCanFall(tile->userFlags)) break;
        FallDelay* falling = tile->gameObject ? tile->gameObject->GetComponentInParent<FallDelay>() : nullptr;
        if (falling != nullptr) falling->Fall();
    }
}

}  // namespace lodestar
