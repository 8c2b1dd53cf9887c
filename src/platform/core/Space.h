#pragma once

namespace lodestar {

// Axes a translation or rotation is given in.
enum class Space { World, Self };

}  // namespace lodestar
