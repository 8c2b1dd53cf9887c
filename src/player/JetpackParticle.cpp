/*
 * Polls the player each frame and switches the flame and sound when flying starts or stops. The
 * playing flag remembers the last switch, so the particles are started once per flight and not
 * every frame. Running out of fuel or dying ends the effect even while the controller is still in
 * its jetpack state.
 */
#include "player/JetpackParticle.h"

#include "movement/CharacterState.h"
#include "movement/RaycastCharacterController.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteParticles.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerManager.h"

namespace lodestar {

void JetpackParticle::Start() {
    jetpackParticleSystem = GetComponent<SpriteParticles>();
    // Puts particles and flag in the same off state before the first Update.
    StopFlame();
}

void JetpackParticle::Update() {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    const bool fuelLeft = player != nullptr && player->fuelTank && player->fuelTank->fuelRemaining > 0.0f;
    // fuelLeft is true only with a player present, so reading playerDead after it is never a null
    // access.
    if (!fuelLeft || player->playerDead) {
        if (playing) StopFlame();
        return;
    }
    const bool flying = player->controller && player->controller->State() == CharacterState::JETPACK;
    if (!playing && flying) {
        playing = true;
        PlayFlame();
        // A loop still running is kept, since starting another would overwrite the only handle
        // that can stop it.
        if (!jetpackSound.isPlaying())
            if (SoundManager* sound = SoundManager::Instance()) jetpackSound = sound->PlayLoop("Jetpack");
    } else if (playing && !flying) {
        StopFlame();
    }
}

// The loop is stopped here because the sound manager plays it, not this object.
void JetpackParticle::OnDestroy() {
    if (jetpackSound.isPlaying()) jetpackSound.Stop();
}

void JetpackParticle::PlayFlame() {
    if (!jetpackParticleSystem) return;
    for (SpriteParticles* particles : jetpackParticleSystem->gameObject()->GetComponentsInChildren<SpriteParticles>(true))
        particles->Play();
}

void JetpackParticle::StopFlame() {
    playing = false;
    if (jetpackParticleSystem)
        for (SpriteParticles* particles : jetpackParticleSystem->gameObject()->GetComponentsInChildren<SpriteParticles>(true))
            particles->Stop();
    if (jetpackSound.isPlaying()) jetpackSound.Stop();
}

}  // namespace lodestar
