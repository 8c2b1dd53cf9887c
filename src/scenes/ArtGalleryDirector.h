#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace lodestar {

class ArtGalleryLayer;
class FloatingText;
class Text;

// Runs the art gallery: shows one world's tiles in the diorama (the next one on each press of its
// button), switches the language, and keeps a floating text going over the miner.
class ArtGalleryDirector : public Component {
public:
    Ref<ArtGalleryLayer> mine, back, items;
    Ref<Text> worldLabel;
    Ref<FloatingText> floatingText;
    int world = 5;

    void ShowWorld(int index);
    void NextWorld() { ShowWorld(world + 1); }
    void NextLanguage();

    void Start() override;
    void Update() override;

private:
    float nextText_ = 0.5f;
};

}  // namespace lodestar
