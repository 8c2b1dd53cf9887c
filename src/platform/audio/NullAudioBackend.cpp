/*
 * Records each start with its frame number so tests can check what was played and when; groups and
 * Count both read that list.
 */
#include "platform/audio/NullAudioBackend.h"

#include "platform/core/Engine.h"

namespace lodestar {

void NullAudioBackend::Start(int voice, const std::string& group, const SoundClip&, float volume, float pitch, bool loop) {
    // Without a running engine the frame is recorded as 0.
    long frame = Engine::HasCurrent() ? static_cast<long>(Engine::Current().clock().frameCount) : 0;
    played.push_back({voice, group, volume, pitch, loop, frame});
}

// A group started twice appears twice.
std::vector<std::string> NullAudioBackend::groups() const {
    std::vector<std::string> out;
    for (const Played& p : played) out.push_back(p.group);
    return out;
}

int NullAudioBackend::Count(const std::string& group) const {
    int n = 0;
    for (const Played& p : played) n += p.group == group ? 1 : 0;
    return n;
}

}  // namespace lodestar
