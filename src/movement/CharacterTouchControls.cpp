/*
 * Turns button, stick and pointer events into control flags and axes, and fires the laser on
 * release. Event methods mostly set state; Update then advances the timers for the jetpack double
 * tap and the laser charge, and finally runs TapToMove. In the tap scheme PointerDown remembers a
 * finger, TapToMove steers by its screen position on each update, and PointerUp lets go of it. The
 * mine button's meaning also depends on the scheme.
 */
#include "movement/CharacterTouchControls.h"

#include "platform/core/Mathf.h"
#include "platform/core/Singleton.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerEventData.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "ui/UIManager_HUD.h"
#include "ui/UIManager_Inventory.h"

namespace lodestar {

namespace {

// A stick deflection up to this counts as none.
constexpr float kJoystickDeadZone = 0.4f;
// Down beyond this asks to drop through a platform.
constexpr float kJoystickDrop = -0.5f;
// A hold shorter than this share of the full charge time fires a normal shot.
constexpr float kChargedShotShare = 0.25f;

UIManager_HUD* Hud() { return Singleton<UIManager_HUD>::Instance(); }

PlayerManager* Player() { return Singleton<PlayerManager>::Instance(); }

bool OwnsLaserCharge() {
    PlayerManager* player = Player();
    return player != nullptr && player->inventory && player->inventory->Own(InventoryItem_Enum::MiningLaserCharge);
}

void SetJetpackImage(bool active) {
    if (UIManager_HUD* hud = Hud()) hud->SetJetpackImage(active);
}

}  // namespace

// Without a HUD the button scheme applies.
bool CharacterTouchControls::TapScheme() const {
    UIManager_HUD* hud = Hud();
    return hud != nullptr && hud->tapControls;
}

void CharacterTouchControls::MineButtonDown() {
    if (TapScheme()) {
        // Hud() needs no check here, since TapScheme() is true only when the HUD exists.
        Hud()->ToggleAutoMine();
        return;
    }
    SetMineButtonDown(true);
}

void CharacterTouchControls::MineButtonPress() {
    if (TapScheme()) return;
    // Down gives way to held once the press goes on, so the two flags tell a fresh press from a
    // lasting one.
    SetMineButtonDown(false);
    SetMineButtonHeld(true);
}

void CharacterTouchControls::MineButtonUp() {
    if (TapScheme()) return;
    SetMineButtonDown(false);
    SetMineButtonHeld(false);
}

void CharacterTouchControls::MineLaserButtonDown() {
    SetMineLaserButtonDown(true);
    mineLaserHeldTimer = 0.0f;
    mineLaserButtonUp = false;
}

void CharacterTouchControls::MineLaserButtonPress() {
    SetMineLaserButtonDown(false);
    SetMineLaserButtonHeld(true);
    mineLaserButtonUp = false;
}

void CharacterTouchControls::MineLaserButtonUp() {
    // Starts the delay in Update that clears the laser flags; until then the held flag stays set
    // although the finger is gone.
    mineLaserButtonUp = true;
    if (PlayerManager* player = Player()) {
        // With a full charge time of 2 seconds, a hold of 0.4 fires a normal shot, 0.5 a charged
        // one at 0.25, and 2 or more one at 1.
        if (OwnsLaserCharge() && mineLaserHeldTimer >= mineLaserChargeTimeout * kChargedShotShare)
            // The share is of the whole hold over the full charge time, not of the charge timer.
            player->FireChargedBullet(Mathf::Clamp01(mineLaserHeldTimer / mineLaserChargeTimeout));
        else
            player->FireBullet();
    }
    mineLaserHeldTimer = 0.0f;
    // A new press during the delay stops this timer without zeroing it, so each release has to
    // start it afresh.
    mineLaserUpTimer = 0.0f;
    mineLaserChargeTimer = 0.0f;
    mineLaserFullyCharged = false;
    if (PlayerManager* player = Player()) player->ChargeBulletStop();
}

void CharacterTouchControls::JumpButtonDown() {
    // A tap that ends jetpack mode is used up by that and sets no jump-down flag.
    if (jetpackToggleOn()) {
        SetJetpackToggleOn(false);
        SetJetpackImage(false);
        return;
    }
    SetJumpButtonDown(true);
}

void CharacterTouchControls::JumpButtonPress() {
    SetJumpButtonDown(false);
    SetJumpButtonHeld(true);
}

void CharacterTouchControls::JumpButtonUp() {
    SetJumpButtonDown(false);
    SetJumpButtonHeld(false);
}

void CharacterTouchControls::JetpackButtonDown() {
    SetJetpackButtonDown(true);
    // Each tap first turns the toggle off; Update turns it on again if the tap completes a double
    // tap, so a single tap ends jetpack mode.
    SetJetpackToggleOn(false);
    SetJetpackImage(jetpackToggleOn());
}

void CharacterTouchControls::JetpackButtonPress() {
    SetJetpackButtonDown(false);
    SetJetpackButtonHeld(true);
}

void CharacterTouchControls::JetpackButtonUp() {
    SetJetpackButtonDown(false);
    SetJetpackButtonHeld(false);
}

void CharacterTouchControls::ElevatorUpButtonDown() { SetElevatorUp(true); }

void CharacterTouchControls::ElevatorUpButtonUp() { SetElevatorUp(false); }

void CharacterTouchControls::ElevatorDnButtonDown() { SetElevatorDown(true); }

void CharacterTouchControls::ElevatorDnButtonUp() { SetElevatorDown(false); }

void CharacterTouchControls::JoystickMove(Vector2 move) {
    SetHeadLookY(move.y);
    // Values past the dead zone go through unscaled: 0.3 becomes 0, 0.5 stays 0.5. Head look above
    // takes the raw value.
    SetX(Mathf::Abs(move.x) > kJoystickDeadZone ? move.x : 0.0f);
    SetY(Mathf::Abs(move.y) > kJoystickDeadZone ? move.y : 0.0f);
    // At -0.45 the stick already points down but asks for no drop; -0.6 does. Update withdraws the
    // request.
    if (y() < kJoystickDrop && !jumpAndDownForDrop) SetDropFromPlatform(true);
}

void CharacterTouchControls::JoystickMoveEnd() {
    SetX(0.0f);
    SetY(0.0f);
    SetHeadLookY(y());
}

void CharacterTouchControls::PointerDown(const PointerEventData& pointer) {
    if (TapScheme()) touchID = pointer.pointerId;
}

void CharacterTouchControls::PointerUp() {
    if (!TapScheme()) return;
    SetX(0.0f);
    SetY(0.0f);
    SetHeadLookY(0.0f);
    SetMineButtonDown(false);
    touchID = -1;
}

void CharacterTouchControls::JetpackOff() { SetJetpackToggleOn(false); }

void CharacterTouchControls::Update() {
    // Timers run on the engine's frame time, not the controller's capped step.
    float delta = Time::deltaTime();
    DieWhileDebugKeyHeld();
    SetDropFromPlatform(false);

    if (jetpackButtonDown()) {
        // With a timeout of 0.3 seconds, a tap 0.2 after the first switches the jetpack on, while
        // one 0.5 after it counts as a new first tap.
        if (doubleTapTimer == 0.0f || doubleTapTimer >= doubleTapTimeout) {
            doubleTapTimer = 0.0f;
        } else {
            SetJetpackToggleOn(true);
            SetJetpackImage(true);
        }
    }
    // Advanced after the check, so the tap that zeroed the timer leaves it above 0 and the next
    // can count as the second.
    doubleTapTimer += delta;

    // After a release the laser flags stay set a quarter second, then everything clears.
    if (mineLaserButtonUp) mineLaserUpTimer += delta;
    if (mineLaserUpTimer > mineLaserUpTimeout) {
        SetMineLaserButtonDown(false);
        SetMineLaserButtonHeld(false);
        mineLaserButtonUp = false;
        mineLaserFullyCharged = false;
        mineLaserHeldTimer = 0.0f;
        mineLaserUpTimer = 0.0f;
        mineLaserChargeTimer = 0.0f;
    }

    if (mineLaserButtonHeld()) {
        mineLaserHeldTimer += delta;
        if (!OwnsLaserCharge()) {
            mineLaserFullyCharged = false;
            mineLaserChargeTimer = 0.0f;
        } else {
            if (mineLaserHeldTimer > mineLaserChargeStartTimeout) {
                PlayerManager* player = Player();
                // Asked on each update past the start delay: true restarts the charge timer, false
                // lets it run.
                if (player != nullptr && player->ChargeBulletStart()) {
                    mineLaserFullyCharged = false;
                    mineLaserChargeTimer = 0.0f;
                } else {
                    mineLaserChargeTimer += delta;
                }
            }
            // The flag limits the notice to one per charge, as the timer keeps running past the
            // timeout.
            if (!mineLaserFullyCharged && mineLaserChargeTimer > mineLaserChargeTimeout) {
                mineLaserFullyCharged = true;
                if (PlayerManager* player = Player()) player->ChargeBulletFullyCharged();
            }
        }
    }

    TapToMove();
}

void CharacterTouchControls::TapToMove() {
    // -1 means no finger is being followed.
    if (touchID == -1 || Input::touchCount() == 0) return;
    bool found = false;
    for (const Touch& touch : Input::touches())
        if (touch.fingerId == touchID) {
            tapTouch = touch;
            found = true;
            break;
        }
    Camera* camera = Camera::main();
    if (!found || camera == nullptr) return;

    // -1..1 over the screen: (-1, -1) bottom left, (0, 0) the centre.
    Vector3 viewport = camera->ScreenToViewportPoint(Vector3(tapTouch.position.x, tapTouch.position.y, 0.0f));
    float tx = 2.0f * viewport.x - 1.0f, ty = 2.0f * viewport.y - 1.0f;
    UIManager_HUD* hud = Hud();
    bool autoMine = hud != nullptr && hud->tapAutoMine;
    enum class Zone { Centre, Up, Other } zone = Zone::Other;

    // The centre box is tested first because it overlaps the four wedges cut by the screen's
    // diagonals. Up and down come before the sides, so a point on a diagonal counts as vertical:
    // (0.5, 0.6) is up, (0.6, 0.5) is right.
    if (tx >= -0.15f && tx <= 0.15f && ty >= -0.1f && ty <= 0.3f) {
        SetY(0.0f);
        SetX(0.0f);
        zone = Zone::Centre;
    } else if (ty >= -tx && ty >= 0.0f && ty >= tx) {
        SetY(1.0f);
        SetX(0.0f);
        SetMineButtonDown(autoMine);
        zone = Zone::Up;
    } else if (ty <= -tx && ty <= 0.0f && ty <= tx) {
        SetY(-1.0f);
        SetX(0.0f);
        SetMineButtonDown(autoMine);
    } else if (tx > 0.0f) {
        SetX(1.0f);
        SetY(0.0f);
        SetMineButtonDown(autoMine);
    } else if (tx < 0.0f) {
        SetX(-1.0f);
        SetY(0.0f);
        SetMineButtonDown(autoMine);
    }

    if (zone != Zone::Other) {
        int taps = tapTouch.tapCount;
        // Odd tap counts re-arm the double tap and even ones spend it: tap 2 places an item, 3
        // re-arms, 4 places another.
        if (taps < 2 || taps % 2 == 1) {
            canDoubleTap = true;
        } else if (canDoubleTap) {
            // Holding the finger down after a double tap places nothing more.
            canDoubleTap = false;
            if (UIManager_Inventory* bar = Singleton<UIManager_Inventory>::Instance()) {
                if (zone == Zone::Centre)
                    bar->UseSupport();
                else
                    bar->UseLadder();
            }
        }
    }
    SetHeadLookY(y());
}

}  // namespace lodestar
