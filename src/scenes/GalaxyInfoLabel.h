#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace lodestar {

class StarSystemTouch;
class Text;

// The galaxy scene's read-out of the chosen star: its seed and its planet count, empty until a star
// is chosen.
class GalaxyInfoLabel : public Component {
public:
    Ref<StarSystemTouch> touch;
    Ref<Text> label;

    void Update() override;
};

}  // namespace lodestar
