/*
 * Rewrites the label in each Update from the star that touch currently holds, so a changed or
 * cleared choice shows without an event.
 */
#include "scenes/GalaxyInfoLabel.h"

#include "game/StarSystemInfo.h"
#include "game/StarSystemTouch.h"
#include "platform/services/Localization.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace lodestar {

void GalaxyInfoLabel::Update() {
    if (!touch || !label) return;
    StarSystemInfo* star = touch->systemInfo.get();
    // The cast makes a negative seed print as eight hex digits: -1 gives FFFFFFFF, 255 gives
    // 000000FF.
    label->text = star == nullptr ? std::string()
                                  : fmt::format("{}: {:08X}\n{}: {}", Localization::Get("Galaxy/SYSTEM SEED"),
                                                static_cast<uint32_t>(star->seed), Localization::Get("Galaxy/PLANETS"),
                                                star->planetCount);
}

}  // namespace lodestar
