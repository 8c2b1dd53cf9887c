#pragma once

#include "platform/audio/SoundClip.h"

#include <string>
#include <string_view>
#include <vector>

namespace lodestar {

// A named group the game plays ("PopUp", "Negative", ...), with its default volume and pitch.
struct SoundGroup {
    std::string name;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    SoundClip clip;
};

// Every group the game plays, each with a clip synthesised the first time a group is asked for.
// The list is in SoundGroups.cpp; new groups are added there.
class SoundGroups {
public:
    static const std::vector<SoundGroup>& All();
    static const SoundGroup* Find(std::string_view name);
};

}  // namespace lodestar
