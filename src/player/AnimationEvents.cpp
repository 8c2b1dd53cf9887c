/*
 * Binds the messages sent by the character's clips to methods, and turns each into work on the
 * player, the particle pool or the mine. The three mining methods all go through MineStrike, which
 * picks a target cell and the side it is struck from, gathers the player's gear into two
 * permissions and a strength, and passes them to the mine in one call. The singletons are looked
 * up at each event and not kept, so an event that finds one missing skips the work that needs it.
 */
#include "player/AnimationEvents.h"

#include "mine/MineDirection.h"
#include "mine/MineManager.h"
#include "movement/PlayerModelAnimator.h"
#include "movement/RaycastCharacterController.h"
#include "platform/core/GameObject.h"
#include "platform/services/ParticlePool.h"
#include "player/InventoryItem_Enum.h"
#include "player/PlaySfx.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "player/PlayerO2Tank.h"
#include "player/PlayerStrength.h"

#include <utility>

namespace lodestar {

void AnimationEvents::Awake() {
    using Callback = void (AnimationEvents::*)();
    // The strings are the message names the clips send, so renaming a method must leave its string
    // as it is. Messages with nothing to do are bound to empty methods.
    const std::pair<const char*, Callback> callbacks[] = {
        {"EnableRightPickaxe", &AnimationEvents::EnableRightPickaxe},
        {"EnableLeftPickaxe", &AnimationEvents::EnableLeftPickaxe},
        {"DisablePickaxe", &AnimationEvents::DisablePickaxe},
        {"AnimationDeathRagdoll", &AnimationEvents::AnimationDeathRagdoll},
        {"AnimationStepForward", &AnimationEvents::AnimationStepForward},
        {"AnimationMineForward", &AnimationEvents::AnimationMineForward},
        {"AnimationMineUp", &AnimationEvents::AnimationMineUp},
        {"AnimationMineDown", &AnimationEvents::AnimationMineDown},
        {"AnimationMineLaserForward", &AnimationEvents::AnimationMineLaserForward},
        {"AnimationMineLaserUp", &AnimationEvents::AnimationMineLaserUp},
        {"AnimationMineLaserDown", &AnimationEvents::AnimationMineLaserDown},
    };
    // The method pointer is captured by value because the table is gone once Awake returns.
    for (auto [name, callback] : callbacks)
        ReceiveMessage(name, [this, callback](std::optional<float>) { (this->*callback)(); });
}

void AnimationEvents::EnableRightPickaxe() {
    // Putting the pickaxe in a hand also switches the mining lasers off, so a swing never shows
    // both.
    if (PlayerManager* player = Singleton<PlayerManager>::Instance()) {
        player->EnableRightPickaxe();
        player->DisableMiningLasers();
    }
}

void AnimationEvents::EnableLeftPickaxe() {
    if (PlayerManager* player = Singleton<PlayerManager>::Instance()) {
        player->EnableLeftPickaxe();
        player->DisableMiningLasers();
    }
}

void AnimationEvents::AnimationDeathRagdoll() {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (player == nullptr || !player->controller) return;
    if (auto* animator = player->controller->GetComponentInChildren<PlayerModelAnimator>()) animator->EnableRagdoll();
}

void AnimationEvents::AnimationStepForward() {
    ParticlePool* pool = ParticlePool::instance();
    // The smoke needs the pool, a valid effect and a place to show; the footstep sound below plays
    // even when one of them is missing.
    if (pool != nullptr && walkSmokeParticle.valid() && walkSmokeParticleTransform)
        walkSmokeParticleInstance = pool->Spawn(walkSmokeParticle, walkSmokeParticleTransform->position(),
                                                walkSmokeParticleTransform->rotation());
    PlaySfx("Footsteps");
}

void AnimationEvents::AnimationMineForward() { MineStrike(Strike::Forward); }
void AnimationEvents::AnimationMineUp() { MineStrike(Strike::Up); }
void AnimationEvents::AnimationMineDown() { MineStrike(Strike::Down); }

// Resolves one swing in three steps: the cell and side from the strike's direction, then what the
// gear allows, then the call to the mine. A swing whose strike frame comes after death ends at the
// first check, so it costs no oxygen and digs nothing.
void AnimationEvents::MineStrike(Strike strike) {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (player == nullptr || player->playerDead) return;
    // Spent first: the swing that empties the tank still lands.
    if (player->o2Tank) player->o2Tank->DecrementO2Mine();

    TileIndex index;
    MineDirection side = MineDirection::FROMABOVE;
    switch (strike) {
        case Strike::Forward: {
            index = player->GetPlayerTileIndex();
            // No controller counts as facing left. Facing right from column 5 strikes column 6 on
            // its left side; facing left strikes column 4 on its right side.
            const bool facingRight = controller && controller->CurrentDirection() >= 1;
            index.column += facingRight ? 1 : -1;
            side = facingRight ? MineDirection::FROMLEFT : MineDirection::FROMRIGHT;
            break;
        }
        case Strike::Up:
            index = player->GetPlayerTileIndex();
            // Rows grow downward, so the cell overhead has the smaller row and is struck from
            // below.
            index.row -= 1;
            side = MineDirection::FROMBELOW;
            break;
        case Strike::Down:
            // Standing in a mountain edge, the edge itself is dug; elsewhere the cell below.
            index = player->GetPlayerTileIndex_MineDown();
            // With an index in row 4 this digs row 5, or row 4 itself on an edge.
            if (!player->PlayerIsOnMtnEdge(index)) index.row += 1;
            side = MineDirection::FROMABOVE;
            break;
    }

    const PlayerInventory* inventory = player->inventory.get();
    const bool drink = inventory != nullptr && inventory->EnergyDrinkActive;
    const auto owns = [&](InventoryItem_Enum item) { return inventory != nullptr && inventory->Own(item); };
    // Two separate permissions go to the mine. A stone pickaxe or an armed explosive tip grants
    // only this first one, while the energy drink or the zirconia pickaxe grants both. Without an
    // inventory both are false.
    const bool canMineStoneFall = (inventory != nullptr && inventory->ExplosiveTipArmed) || drink ||
                                  owns(InventoryItem_Enum::StonePickaxe) || owns(InventoryItem_Enum::ZirconiaPickaxe);
    const bool canMineStoneNoFall = drink || owns(InventoryItem_Enum::ZirconiaPickaxe);
    // The drink's bonus adds to the trained strength, so 3 and 2 give 5; a missing part counts as
    // 0.
    const int strength = (player->strength ? player->strength->currStrength : 0) +
                         (inventory != nullptr ? inventory->energyDrinkStrength : 0);
    if (MineManager* mine = Singleton<MineManager>::Instance())
        mine->MineTileAtIndex(index, canMineStoneFall, canMineStoneNoFall, strength, side);
}

}  // namespace lodestar
