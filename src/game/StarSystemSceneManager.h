#pragma once

#include "platform/core/Component.h"

namespace lodestar {

// The controller of the star-system scene; the scene does nothing yet beyond showing the star.
class StarSystemSceneManager : public Component {};

}  // namespace lodestar
