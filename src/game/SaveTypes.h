#pragma once

namespace lodestar {

// Registers the handlers of the five saved record types with the store; call once at start-up,
// before the first save or load (calling again changes nothing).
void RegisterSaveTypes();

}  // namespace lodestar
