/*
 * Adds each tone into one buffer that reaches to the latest tone end, then works on the mix as a
 * whole: a loop has its tail folded into its head, and the result is scaled to the requested peak.
 * Tone volumes therefore set the balance between layers, not the final loudness. Noise starts from
 * a fixed seed, so rendering the same tones again repeats the same noise.
 */
#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lodestar {

namespace {
constexpr double kTau = 6.283185307179586;
}

SoundClip SoundSynth::Render(const std::vector<Tone>& tones, bool loop, float peak, int sampleRate) {
    SoundClip clip;
    clip.sampleRate = sampleRate;
    clip.loop = loop;
    float end = 0.0f;
    for (const Tone& t : tones) end = std::max(end, t.start + t.length);
    size_t n = static_cast<size_t>(std::ceil(end * sampleRate));
    clip.samples.assign(n, 0.0f);
    uint32_t noise = 0x1234567u;
    for (const Tone& t : tones) {
        size_t first = static_cast<size_t>(t.start * sampleRate);
        size_t count = static_cast<size_t>(t.length * sampleRate);
        double phase = 0.0;
        float low = 0.0f;
        for (size_t i = 0; i < count && first + i < n; ++i) {
            // u is the share of the tone already played, from 0 to just under 1. A glide from 220
            // to 880 Hz passes 440 Hz at u = 0.5; freq0 must not be 0, as the glide divides by it.
            double u = static_cast<double>(i) / std::max<size_t>(1, count);
            double time = static_cast<double>(i) / sampleRate;
            // Glides are exponential, as pitch is heard.
            double f = t.freq0 * std::pow(static_cast<double>(t.freq1) / t.freq0, u);
            if (t.vibratoHz > 0.0f) f *= 1.0 + t.vibratoDepth * std::sin(kTau * t.vibratoHz * time);
            // Summing the phase step by step keeps the wave continuous while the frequency
            // changes.
            phase += f / sampleRate;
            phase -= std::floor(phase);
            double s = 0.0;
            switch (t.wave) {
                case Wave::Sine: s = std::sin(kTau * phase); break;
                // Runs from -1 at phase 0 up to 1 at phase 0.5 and back.
                case Wave::Triangle: s = 1.0 - 4.0 * std::fabs(phase - 0.5); break;
                // Rounded edges keep square and saw from buzzing.
                case Wave::Square: s = std::tanh(4.0 * std::sin(kTau * phase)) * 0.7; break;
                case Wave::Saw: s = (std::sin(kTau * phase) + 0.5 * std::sin(2 * kTau * phase) + 0.25 * std::sin(3 * kTau * phase)) * 0.6; break;
                case Wave::Noise: {
                    // A xorshift step; its state must never be 0, or it would stay 0.
                    noise ^= noise << 13;
                    noise ^= noise >> 17;
                    noise ^= noise << 5;
                    float white = static_cast<float>(noise & 0xFFFF) / 32767.5f - 1.0f;
                    // One-pole low-pass with f as the cutoff: a lower f gives a smaller a, so low
                    // follows the white noise more slowly.
                    float a = 1.0f - std::exp(static_cast<float>(-kTau * f / sampleRate));
                    low += a * (white - low);
                    s = low * 1.6;
                    break;
                }
            }
            double env = 1.0;
            if (!loop) {
                if (time < t.attack) env = time / t.attack;
                // The last factor forces the end towards silence even with decay 0, yet is still
                // about 0.996 halfway through.
                env *= std::exp(-t.decay * u) * (1.0 - std::pow(u, 8.0));
            }
            if (t.tremoloHz > 0.0f) env *= 0.65 + 0.35 * std::sin(kTau * t.tremoloHz * time);
            clip.samples[first + i] += static_cast<float>(s * env * t.volume);
        }
    }
    if (loop && n > 200) {
        // Cross-fade the tail into the head so the loop has no seam.
        size_t fade = std::min<size_t>(n / 4, static_cast<size_t>(0.05 * sampleRate));
        // The new first sample is the old one at n - fade, which directly followed the new last
        // sample. One second at 22050 Hz fades over 1102 samples and keeps 20948.
        for (size_t i = 0; i < fade; ++i) {
            float k = static_cast<float>(i) / fade;
            clip.samples[i] = clip.samples[i] * k + clip.samples[n - fade + i] * (1.0f - k);
        }
        clip.samples.resize(n - fade);
    }
    float loudest = 0.0f;
    for (float s : clip.samples) loudest = std::max(loudest, std::fabs(s));
    // A silent or empty clip has no peak to divide by and stays as it is.
    if (loudest > 0.0f)
        for (float& s : clip.samples) s *= peak / loudest;
    return clip;
}

}  // namespace lodestar
