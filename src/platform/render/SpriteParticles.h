#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/render/Renderable.h"
#include "platform/render/Sprite.h"

#include <cstdint>
#include <vector>

namespace lodestar {

// A small burst (or stream) of sprite particles: dust, smoke, sparks. It plays from where it stands
// at the first update after its object becomes active; a burst that has finished switches its object off, so a ParticlePool can hand the
// object out again.
class SpriteParticles : public Renderable {
public:
    Sprite sprite;
    int burstCount = 12;
    // Particles per second after the burst while looping (0: burst only).
    float rate = 0.0f;
    bool loop = false;
    float lifetime = 0.6f;
    float lifetimeSpread = 0.2f;
    // Launch direction in degrees (0 = +x, 90 = up) and the cone around it.
    float direction = 90.0f;
    float spread = 360.0f;
    float speedMin = 1.0f, speedMax = 3.0f;
    float gravity = -6.0f;  // world units per second squared, along y
    float startSize = 1.0f, endSize = 0.4f;  // scale of the sprite
    Color startColor = Color::white();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    // Scatter of the start points around the object, in world units.
    float radius = 0.2f;
    bool deactivateWhenDone = true;

    void Play();
    void Stop();
    bool isPlaying() const { return pendingPlay_ || playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void OnEnable() override;
    void Update() override;
    void Draw(RenderContext& ctx) override;

private:
    struct Particle {
        Vector3 position;
        Vector2 velocity;
        float age, life, spin, angle;
    };
    void Emit(int count);
    float Next01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool pendingPlay_ = false;
    float emitDebt_ = 0.0f;
    uint32_t seed_ = 0x9E3779B9u;
};

}  // namespace lodestar
