/*
 * Simulates sprite particles on the CPU and draws them. Play empties the list and refills it
 * through Emit; Update then adds streamed particles, moves and ages them all and removes the
 * expired ones, and Draw blends size and colour by age. Particles start from the transform's
 * position but keep their own, so they do not follow the object afterwards.
 */
#include "platform/render/SpriteParticles.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/RenderContext.h"

namespace lodestar {

float SpriteParticles::Next01() {
    // Its own generator: effects must not move the game's random sequence.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return static_cast<float>(seed_ & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

void SpriteParticles::OnEnable() {
    Renderable::OnEnable();
    // Mixes in the creation sequence so that emitters with equal settings scatter differently.
    seed_ ^= static_cast<uint32_t>(creationSequence() * 2654435761u);
    // Played at the next update, so whoever switched it on can place it first.
    particles_.clear();
    pendingPlay_ = true;
}

void SpriteParticles::Play() {
    particles_.clear();
    playing_ = true;
    emitDebt_ = 0.0f;
    Emit(burstCount);
    // A single burst stops emitting at once; its particles still live on in Update.
    if (!loop) playing_ = false;
}

void SpriteParticles::Stop() {
    playing_ = false;
    pendingPlay_ = false;
}

void SpriteParticles::Emit(int count) {
    Vector3 origin = transform()->position();
    for (int i = 0; i < count; ++i) {
        float a = (direction + (Next01() - 0.5f) * spread) * Mathf::Deg2Rad;
        float speed = Mathf::Lerp(speedMin, speedMax, Next01());
        float r = radius * Next01(), ra = Next01() * 2.0f * Mathf::PI;
        Particle p;
        p.position = origin + Vector3(Mathf::Cos(ra) * r, Mathf::Sin(ra) * r, 0.0f);
        p.velocity = Vector2(Mathf::Cos(a) * speed, Mathf::Sin(a) * speed);
        p.age = 0.0f;
        // The defaults give 0.4 to 0.8 seconds. The floor keeps life above zero, since Draw
        // divides by it.
        p.life = Mathf::Max(0.05f, lifetime + (Next01() - 0.5f) * 2.0f * lifetimeSpread);
        p.spin = (Next01() - 0.5f) * 360.0f;
        p.angle = Next01() * 360.0f;
        particles_.push_back(p);
    }
}

void SpriteParticles::Update() {
    if (pendingPlay_) {
        pendingPlay_ = false;
        Play();
        // Returning here leaves the new burst at age zero for its first draw.
        return;
    }
    float dt = Time::deltaTime();
    if (playing_ && loop && rate > 0.0f) {
        // Carries fractions between frames: at rate 10 and dt 0.016 the debt grows by 0.16, so the
        // seventh frame reaches 1.12, emits one particle and keeps 0.12.
        emitDebt_ += rate * dt;
        int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
    }
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y += gravity * dt;
        p.position += Vector3(p.velocity.x * dt, p.velocity.y * dt, 0.0f);
        p.angle += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!playing_ && particles_.empty() && deactivateWhenDone) gameObject()->SetActive(false);
}

void SpriteParticles::Draw(RenderContext& ctx) {
    if (!sprite.valid()) return;
    for (const Particle& p : particles_) {
        float t = p.age / p.life;
        float size = Mathf::Lerp(startSize, endSize, t);
        ctx.DrawSprite(sprite, p.position, p.angle, Vector2(size, size), Color::Lerp(startColor, endColor, t));
    }
}

}  // namespace lodestar
