#include "platform/audio/SoundHandle.h"

namespace lodestar {

// A delayed sound counts as playing from the moment it is asked for.
bool SoundHandle::isPlaying() const { return voice_ != nullptr && !voice_->finished && !voice_->stopRequested; }

void SoundHandle::Stop() {
    if (voice_ != nullptr) voice_->stopRequested = true;
}

}  // namespace lodestar
