/*
 * Start sets the fog revealer's range from radius, plays the sound, counts a map if isMapTile is
 * set, and launches the timer coroutine that destroys the object.
 */
#include "mine/ProspectorBot.h"

#include "mine/FOWRevealer.h"
#include "mine/TileOre_ENUM.h"
#include "platform/core/GameObject.h"
#include "player/PlaySfx.h"
#include "player/PlayerManager.h"

namespace lodestar {

namespace {
// Added after the wait: with the default 10 seconds the object goes at about 10.01.
constexpr float kDestroyDelay = 0.01f;
}  // namespace

void ProspectorBot::Start() {
    if (FOWRevealer* revealer = GetComponentInChildren<FOWRevealer>()) revealer->range = Vector2(radius, radius);
    PlaySfx("Radar");
    if (isMapTile)
        if (PlayerManager* player = Singleton<PlayerManager>::Instance()) player->playerStats.IncrementOre(TileOre_ENUM::Map);
    StartCoroutine(WaitThenPBotCount());
}

Routine ProspectorBot::WaitThenPBotCount() {
    co_await WaitForSeconds(timeoutInSeconds);
    // Its revealer leaves the fog with it.
    Destroy(gameObject(), kDestroyDelay);
}

}  // namespace lodestar
