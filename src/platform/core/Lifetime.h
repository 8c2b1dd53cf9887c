#pragma once

namespace lodestar {

// Shared between an engine object and the weak references to it; cleared when the object is destroyed.
struct Lifetime {
    bool alive = true;
};

}  // namespace lodestar
