/*
 * Turns a group name into a voice that the caller's handle and the active list share. Play creates
 * the voice, Begin hands it to the backend, and BeginFrame starts delayed voices, carries out
 * stops and drops finished ones. A handle only sets a flag, so its stop reaches the backend at the
 * next BeginFrame.
 */
#include "platform/audio/SoundManager.h"

#include "platform/audio/SoundGroups.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <limits>

namespace lodestar {

SoundManager::SoundManager(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    // The clips are made once per process, here at start-up rather than at the first sound.
    SoundGroups::All();
}

SoundManager::~SoundManager() { StopAll(); }

SoundManager* SoundManager::Instance() { return Engine::HasCurrent() ? Engine::Current().Get<SoundManager>() : nullptr; }

// Unscaled time, so delays and end times ignore the game's time scale.
double SoundManager::Now() const { return Engine::HasCurrent() ? Engine::Current().clock().unscaledTime : 0.0; }

SoundHandle SoundManager::PlaySound(std::string_view group, float delay) { return Play(group, delay, false); }
SoundHandle SoundManager::PlayLoop(std::string_view group, float delay) { return Play(group, delay, true); }

SoundHandle SoundManager::Play(std::string_view name, float delay, bool loop) {
    const SoundGroup* group = SoundGroups::Find(name);
    if (group == nullptr) {
        // insert reports true only for a new name, so a sound asked for repeatedly warns once.
        if (unknownLogged_.insert(std::string(name)).second) Log::Warning("Sound: no sound group named '" + std::string(name) + "'");
        return SoundHandle();
    }
    if (muted_) return SoundHandle();
    auto voice = std::make_shared<SoundHandle::Voice>();
    voice->id = nextVoice_++;
    voice->startAt = Now() + std::max(0.0f, delay);
    Active a{voice, group, loop || group->loop};
    // The list gets a copy of a, but the voice is shared, so the times Begin sets show in both.
    if (delay <= 0.0f) Begin(a);
    active_.push_back(a);
    return SoundHandle(voice);
}

void SoundManager::Begin(Active& a) {
    a.voice->started = true;
    // Pitch shortens playback: a 1 s clip at pitch 2 ends after 0.5 s. The floor of 0.01 prevents
    // a division by zero.
    double length = a.group->clip.duration() / std::max(0.01f, a.group->pitch);
    a.voice->endAt = a.loop ? std::numeric_limits<double>::infinity() : Now() + length;
    backend_->Start(a.voice->id, a.group->name, a.group->clip, a.group->volume, a.group->pitch, a.loop);
}

void SoundManager::BeginFrame() {
    double now = Now();
    for (Active& a : active_) {
        // Checked before the start, so a delayed sound stopped in time never reaches the backend.
        if (a.voice->stopRequested) {
            if (a.voice->started) backend_->Stop(a.voice->id);
            a.voice->finished = true;
            continue;
        }
        if (!a.voice->started && now >= a.voice->startAt) Begin(a);
        if (a.voice->started && now >= a.voice->endAt) a.voice->finished = true;
    }
    std::erase_if(active_, [](const Active& a) { return a.voice->finished; });
}

void SoundManager::StopAll() {
    for (Active& a : active_) {
        if (a.voice->started) backend_->Stop(a.voice->id);
        a.voice->finished = true;
    }
    active_.clear();
}

// Active voices stay listed and their end times run on while muted.
void SoundManager::SetGlobalMute(bool muted) {
    muted_ = muted;
    backend_->SetMasterVolume(muted ? 0.0f : 1.0f);
}

}  // namespace lodestar
