#pragma once

#include <string_view>

namespace lodestar {

// Plays a sound group at its default volume and pitch; nothing without a sound manager.
void PlaySfx(std::string_view group);

}  // namespace lodestar
