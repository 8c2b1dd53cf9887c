/*
 * Lists the button kinds that TouchController::Press turns into input.
 */
#pragma once

namespace lodestar {

enum class TouchControllerButtonType { LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3, RUN = 4, JUMP = 5 };

}  // namespace lodestar
