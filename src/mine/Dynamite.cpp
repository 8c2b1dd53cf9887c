#include "mine/Dynamite.h"

#include "mine/MineManager.h"
#include "movement/RaycastCharacterController.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/services/CameraShake.h"
#include "platform/services/FloatingTextFollower.h"
#include "platform/services/ParticlePool.h"
#include "player/PlaySfx.h"
#include "player/PlayerManager.h"
#include "player/SimpleHealth.h"

#include <string>

namespace lodestar {

namespace {

// The kill and push sphere reaches half a cell past the blast radius.
constexpr float kReachBeyondRadius = 0.5f;
constexpr float kBlastSoundDelay = 0.1f;
constexpr float kDestroyDelay = 0.01f;
// The explosion particle sits nearer the camera than the tiles.
constexpr float kParticleTowardCamera = 5.0f;

}  // namespace

void Dynamite::Start() {
    sf = GetComponent<FloatingTextFollower>();
    if (sf) {
        sf->referenceCamera = Camera::main();
        if (MineManager* mine = Singleton<MineManager>::Instance()) sf->display = mine->floatingText;
    }
    StartCoroutine(WaitThenDynamiteCount());
}

Routine Dynamite::WaitThenDynamiteCount() {
    PlaySfx("Countdown");
    if (sf) sf->PushText(std::to_string(timeoutInSeconds));
    co_await WaitForSeconds(1.0f);
    --timeoutInSeconds;
    // Above zero rather than "not zero": a fuse set to zero or less still blasts once.
    if (timeoutInSeconds > 0) {
        StartCoroutine(WaitThenDynamiteCount());
        co_return;
    }
    Blast();
}

void Dynamite::Blast() {
    const Vector3 position = transform()->position();
    if (ParticlePool* pool = ParticlePool::instance(); pool != nullptr && particleEffectPrefab.valid())
        pool->Spawn(particleEffectPrefab, position - Vector3(0.0f, 0.0f, kParticleTowardCamera));
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Dynamite", kBlastSoundDelay);
    if (MineManager* mine = Singleton<MineManager>::Instance()) mine->DetonateDynamiteAtPosition(position, radius);
    if (meshGO) meshGO->SetActive(false);
    CameraShake::ShakeAll(ShakeType::CameraMatrix, 3, Vector3(1.0f, 1.0f, 1.0f), Vector3(1.0f, 1.0f, 1.0f), 0.25f, 50.0f,
                          0.6f, 1.0f, true);

    const float reach = static_cast<float>(radius) + kReachBeyondRadius;
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    for (Collider* hit : Physics::OverlapSphere(position, reach, LayerMask::GetMask({"Player"}))) {
        if (player == nullptr || !hit->alive() || !hit->CompareTag("Player")) continue;
        // One death however many of the character's colliders are in reach, and none that would not
        // take effect (already dead, god mode), so the statistics count only real deaths.
        SimpleHealth* health = player->controller ? player->controller->GetComponent<SimpleHealth>() : nullptr;
        if (health == nullptr || health->Health() <= 0 || player->playerDead || player->godModeActive) break;
        Log::Info("Player killed by dynamite!");
        ++player->playerStats.totalExplosionDeaths;
        health->Die(true);
        break;
    }
    for (Collider* hit : Physics::OverlapSphere(position, reach, LayerMask::GetMask({"Ore", "OtherPhysics"}))) {
        if (!hit->alive()) continue;
        if (Rigidbody* body = hit->attachedRigidbody())
            body->AddExplosionForce(force, position, reach, 1.0f);
    }
    Destroy(gameObject(), kDestroyDelay);
}

}  // namespace lodestar
