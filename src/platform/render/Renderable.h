#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

#include <vector>

namespace lodestar {

class RenderContext;

// Base of everything a camera draws: sprites, tile layers, particles, world-space canvases.
// Cameras draw the enabled renderables of active objects whose layer they see, by rising
// sortingOrder, then from far to near (distance along the camera's view), then in creation order.
// Subclasses that override OnEnable or OnDisable must call these versions.
class Renderable : public Component {
public:
    int sortingOrder = 0;

    // Draw with ctx; called once per camera per frame.
    virtual void Draw(RenderContext& ctx) = 0;
    // The point whose distance from the camera orders the drawing.
    virtual Vector3 sortPosition() const;
    // True for things drawn over every camera's picture in screen pixels (screen-space canvases);
    // they get a context without a camera, after all cameras, by rising sortingOrder.
    virtual bool screenOverlay() const { return false; }

    static const std::vector<Renderable*>& All();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lodestar
