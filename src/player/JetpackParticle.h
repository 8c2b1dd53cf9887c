#pragma once

#include "platform/audio/SoundHandle.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace lodestar {

class SpriteParticles;

// The jetpack's flame and its looping roar, on while the character flies with fuel left.
class JetpackParticle : public Component {
public:
    // On this object; taken at start.
    Ref<SpriteParticles> jetpackParticleSystem;
    bool playing = false;
    SoundHandle jetpackSound;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The particle system with those of its children.
    void PlayFlame();
    void StopFlame();
};

}  // namespace lodestar
