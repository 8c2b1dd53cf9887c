#include "scenes/PlatformParkDirector.h"

#include "movement/RaycastCharacterController.h"
#include "movement/RespawnPoint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/art/ArtLibrary.h"
#include "player/SimpleHealth.h"

#include <string>

namespace lodestar {

namespace {

// How quickly the camera closes on the miner, per second.
constexpr float kFollowRate = 6.0f;
// Walk frames per unit walked.
constexpr float kStridePerUnit = 3.0f;

bool Climbing(CharacterState s) {
    return s == CharacterState::CLIMBING || s == CharacterState::HOLDING || s == CharacterState::ROPE_CLIMBING ||
           s == CharacterState::ROPE_HANGING || s == CharacterState::ROPE_SWING ||
           s == CharacterState::CLIMB_TOP_OF_LADDER_UP || s == CharacterState::CLIMB_TOP_OF_LADDER_DOWN ||
           s == CharacterState::LEDGE_HANGING || s == CharacterState::LEDGE_CLIMBING;
}

}  // namespace

void PlatformParkDirector::Start() { Follow(true); }

void PlatformParkDirector::LateUpdate() {
    if (!character) return;
    if (health && health->Health() <= 0) {
        deadFor_ += Time::deltaTime();
        if (deadFor_ > respawnWait) {
            deadFor_ = 0.0f;
            RespawnPoint::Respawn(*character);
            RespawnPoint::PlayRespawnParticle();
            StartCoroutine(health->Respawn());
            character->ForceSetCharacterState(CharacterState::IDLE);
        }
    }
    Follow(false);
    Dress();
}

void PlatformParkDirector::Follow(bool snap) {
    if (!view || !character) return;
    Transform* eye = view->transform();
    Vector3 at = eye->position(), target = character->transform()->position();
    float halfHeight = view->ViewHeightAt(-at.z) * 0.5f, halfWidth = halfHeight * view->aspect();
    target.x = Mathf::Clamp(target.x, parkMin.x + halfWidth, Mathf::Max(parkMin.x + halfWidth, parkMax.x - halfWidth));
    target.y =
        Mathf::Clamp(target.y, parkMin.y + halfHeight, Mathf::Max(parkMin.y + halfHeight, parkMax.y - halfHeight));
    float t = snap ? 1.0f : Mathf::Clamp01(kFollowRate * Time::deltaTime());
    eye->SetPosition(Vector3(Mathf::Lerp(at.x, target.x, t), Mathf::Lerp(at.y, target.y, t), at.z));
}

void PlatformParkDirector::Dress() {
    if (!look) return;
    CharacterState state = character->State();
    walked_ += Mathf::Abs(character->Velocity().x) * Time::deltaTime();
    std::string frame = "idle0";
    if (health && health->Health() <= 0) {
        frame = "idle1";
    } else if (character->MineState() != CharacterMineState::IDLE) {
        frame = "swing" + std::to_string(static_cast<int>(Time::time() * 8.0f) % 3);
    } else if (Climbing(state)) {
        frame = "climb" + std::to_string(static_cast<int>(character->transform()->position().y * 4.0f + 100.0f) % 2);
    } else if (state == CharacterState::WALKING || state == CharacterState::RUNNING) {
        frame = "walk" + std::to_string(static_cast<int>(walked_ * kStridePerUnit) % 4);
    } else if (state != CharacterState::IDLE && state != CharacterState::CROUCHING) {
        frame = "walk1";
    }
    look->sprite = ArtLibrary::Find("miner/default/" + frame);
    int facing = character->CurrentDirection();
    if (facing != 0) look->flipX = facing < 0;
}

}  // namespace lodestar
