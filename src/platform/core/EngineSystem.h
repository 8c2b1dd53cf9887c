#pragma once

namespace lodestar {

// A facility the engine owns and calls at fixed points of the frame (physics, input, audio, rendering,
// services). Systems are called in the order they were added.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Frame step 1: gather this frame's input.
    virtual void BeginFrame() {}
    // Frame step 4, after FixedUpdate: one fixed step and its contact callbacks.
    virtual void FixedStep() {}
    // Frame step 9.
    virtual void Render() {}
    // Frame step 10, after destroyed objects are freed.
    virtual void EndFrame() {}
};

}  // namespace lodestar
