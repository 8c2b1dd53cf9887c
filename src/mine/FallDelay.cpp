#include "mine/FallDelay.h"

namespace lodestar {

void FallDelay::Fall() {
    SetEnabled(true);
    doFallUpdate = true;
}

}  // namespace lodestar
