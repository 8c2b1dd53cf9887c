/*
 * Awake passes this object and the shared lm reference to KeepAcrossScenes.
 */
#include "game/StarSystemManager.h"

#include "game/KeepAcrossScenes.h"

namespace lodestar {

void StarSystemManager::Awake() { KeepAcrossScenes(lm, this); }

}  // namespace lodestar
