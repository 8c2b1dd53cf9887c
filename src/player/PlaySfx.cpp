/*
 * Passes a sound group's name on to the sound manager.
 */
#include "player/PlaySfx.h"

#include "platform/audio/SoundManager.h"

namespace lodestar {

void PlaySfx(std::string_view group) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(group);
}

}  // namespace lodestar
