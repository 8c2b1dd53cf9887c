#pragma once

#include "platform/core/Component.h"

namespace lodestar {

// Keeps a screen canvas's whole reference layout on screen whatever the window's shape: it matches
// the screen's width on screens narrower than the reference and its height on wider ones, so large
// windows laid out for 1280 x 720 are never cut off. Sits beside the Canvas.
class CanvasFit : public Component {
public:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};

}  // namespace lodestar
