/*
 * Runs the car along its shaft. DoUpdate works in a fixed order: it ends a finished trip, clamps
 * the car to the shaft, takes one command from the rider's input, lets go of a rider who is
 * stunned, jumping or flying, and then sets the sounds by whether the car moves. ParentOnStand
 * puts the rider into ch, whose input the next DoUpdate reads. SetTargetPosition and ForcePosition
 * drive targetHeight from outside by row. Rows count down from maxHeight, which DoStart takes from
 * the car's own position.
 */
#include "mine/ElevatorPlatform.h"

#include "mine/ElevatorPlatformHolder.h"
#include "movement/CharacterTouchControls.h"
#include "movement/PassthroughPlatform.h"
#include "movement/RaycastCharacterController.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "player/PlaySfx.h"
#include "player/PlayerManager.h"
#include "ui/UIManager_HUD.h"

#include <algorithm>

namespace lodestar {

namespace {

// An exact test is enough: DoUpdate halts the car with Vector3::zero(), not by slowing it down.
bool Stopped(const Vector3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

}  // namespace

void ElevatorPlatform::DoStart() {
    Transform* parent = transform()->parent();
    parentPlatform = parent != nullptr ? parent->gameObject()->GetComponent<ElevatorPlatformHolder>() : nullptr;
    maxHeight = targetHeight = transform()->position().y;
    // With a positive speed the first step finds the car past its target and puts it back at the top.
    SetVelocity(Vector3(0.0f, speed, 0.0f));
    if (speed < 0.0f) speed = -speed;
    isElevator = true;
    const int32_t pieces = parentPlatform ? parentPlatform->elevatorTileCount : 1;
    // The top piece counts as one, hence the + 1: with maxHeight 10 and 5 pieces the bottom is at
    // 6.
    minHeight = maxHeight - static_cast<float>(pieces) + 1.0f;
}

void ElevatorPlatform::DoUpdate() {
    // ParentOnStand counts up again from here until the next update.
    footCount = 0;
    RaycastCharacterInput* input = ch ? ch->characterInput.get() : nullptr;
    const float y = transform()->position().y;

    // A trip ends once the car has passed its target in the direction of travel; standing exactly
    // on it does not count.
    if ((directionUp && y > targetHeight) || (!directionUp && y < targetHeight)) {
        // A rider who keeps holding a button rides on without stopping at the cell.
        const bool held = input != nullptr && (input->elevatorUp() || input->elevatorDown() || input->y() != 0.0f);
        if (!held) SetY(targetHeight);
        // Even with a button held the car is halted here, but the command block below can start it
        // again in the same frame. Going up through target 7 at y 7.02, a held button makes the
        // target 8 and the car never visibly stops.
        allowNewCommand = true;
        SetVelocity(Vector3::zero());
    }
    const float now = transform()->position().y;
    if (now >= maxHeight)
        SetY(maxHeight);
    else if (now <= minHeight)
        SetY(minHeight);

    const float at = transform()->position().y;
    // The position is read again after the clamp, so a car at the top takes no further up command
    // and one at the bottom no further down command.
    if (input != nullptr && allowNewCommand) {
        if ((input->elevatorUp() || input->y() > 0.0f) && at < maxHeight) {
            input->SetX(0.0f);
            SetVelocity(Vector3(0.0f, speed, 0.0f));
            directionUp = true;
            allowNewCommand = false;
            // The target moves by one whole cell, and only if that cell is still inside the shaft.
            if (targetHeight + 1.0f <= maxHeight) targetHeight += 1.0f;
        } else if ((input->elevatorDown() || input->y() < 0.0f) && at > minHeight) {
            input->SetX(0.0f);
            SetVelocity(Vector3(0.0f, -speed, 0.0f));
            directionUp = false;
            allowNewCommand = false;
            if (targetHeight - 1.0f >= minHeight) targetHeight -= 1.0f;
        }
    }

    if (ch) {
        const CharacterState state = ch->State();
        if (state == CharacterState::STUNNED || state == CharacterState::JUMPING || state == CharacterState::JETPACK)
            LetGoOfRider();
    }

    // canPlayChime is set while the car moves and cleared at the first stopped frame, so the stop
    // is handled once per trip and not in each frame at rest. The touch press is released there
    // too.
    if (Stopped(velocity())) {
        if (canPlayChime) {
            if (ch) {
                PlaySfx("ElevatorEnd");
                PlayerManager* player = Singleton<PlayerManager>::Instance();
                if (player != nullptr && player->characterGO)
                    if (auto* touch = player->characterGO->GetComponent<CharacterTouchControls>()) touch->PointerUp();
            }
            canPlayChime = false;
            if (elevatorMovement.isPlaying()) elevatorMovement.Stop();
        }
    } else {
        canPlayChime = true;
        if (!elevatorMovement.isPlaying())
            if (SoundManager* sound = SoundManager::Instance()) elevatorMovement = sound->PlaySound("ElevatorMovement");
    }

    // A rider that has meanwhile taken another parent is only forgotten; its scale is left alone.
    if (ch && ch->MyParent() != this) ch = nullptr;
}

// Accepts a rider only when enough feet probes have touched since the last DoUpdate. With three
// feet colliders the first two calls let go and return null, and the third sets ch and returns the
// car.
Transform* ElevatorPlatform::ParentOnStand(RaycastCharacterController& character) {
    ++footCount;
    if (footCount < static_cast<int32_t>(character.feetColliders.size())) {
        LetGoOfRider();
        return nullptr;
    }
    ch = &character;
    return transform();
}

void ElevatorPlatform::DoAction(const RaycastCollider& collider, RaycastCharacterController& character) {
    // Only at the bottom of the shaft.
    if (transform()->position().y > minHeight) return;
    PassthroughPlatform::DropThrough(collider, character, fallThroughTime, dropTime, requireJump);
}

// Same formula as in DoStart, so the range comes out right whichever of the car and its holder
// starts first. A car left below a raised bottom is lifted by the clamp in the next DoUpdate.
void ElevatorPlatform::SetNewBottom(int32_t depth) { minHeight = maxHeight - static_cast<float>(depth) + 1.0f; }

// With maxHeight 10, index 3 means height 7. A negative index, a row above the shaft, is held to
// the top, while a row below the bottom is ignored and the car keeps its present trip.
void ElevatorPlatform::SetTargetPosition(int32_t newIndex) {
    const float h = std::min(maxHeight, maxHeight - static_cast<float>(newIndex));
    if (h < minHeight) return;
    if (h > targetHeight) {
        SetVelocity(Vector3(0.0f, speed, 0.0f));
        directionUp = true;
    } else if (h < targetHeight) {
        SetVelocity(Vector3(0.0f, -speed, 0.0f));
        directionUp = false;
    }
    targetHeight = h;
}

// Places the car without touching its velocity or directionUp.
void ElevatorPlatform::ForcePosition(int32_t newIndex) {
    const float h = std::min(maxHeight, maxHeight - static_cast<float>(newIndex));
    if (h >= minHeight) SetY(h);
    targetHeight = h;
}

void ElevatorPlatform::OnDestroy() {
    // When the whole level goes, the display may already be gone with it.
    if (gameObject()->scene()->isLoaded())
        if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) hud->HideElevatorButton();
    if (ch) ch->Unparent(*this);
    Platform::OnDestroy();
    if (elevatorMovement.isPlaying()) elevatorMovement.Stop();
}

void ElevatorPlatform::LetGoOfRider() {
    if (!ch) return;
    RaycastCharacterController* rider = ch.get();
    // Local scale is relative to the parent, so the rider is unparented before its scale is
    // restored.
    rider->Unparent(*this);
    rider->transform()->SetLocalScale(chScale);
    ch = nullptr;
}

void ElevatorPlatform::SetY(float y) {
    Vector3 p = transform()->position();
    if (p.y == y) return;
    p.y = y;
    transform()->SetPosition(p);
}

}  // namespace lodestar
