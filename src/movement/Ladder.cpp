/*
 * Forwards to the shared LadderControl, so control must be set before the call.
 */
#include "movement/Ladder.h"

#include "movement/LadderControl.h"

namespace lodestar {

float Ladder::LedgeClimbHeight() const { return control->LedgeClimbHeight(); }

}  // namespace lodestar
