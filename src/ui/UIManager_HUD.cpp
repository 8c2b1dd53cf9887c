/*
 * Drives the in-game controls: it copies the player's money, backpack, oxygen and fuel into the
 * read-outs, offers placement buttons around the character and switches between tap and joystick
 * schemes. Windows hide the controls through a stack of requests. The first HideUIControls stores
 * the state of the controls, and the ShowUIControls that empties the stack puts it back. In
 * between, context buttons and scheme changes are written to that stored state instead of the
 * screen, so the controls return as they should be by then, not as they were.
 */
#include "ui/UIManager_HUD.h"

#include "game/SaveKeys.h"
#include "mine/MineManager.h"
#include "mine/TileSystemManager.h"
#include "movement/CharacterTouchControls.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchButton.h"
#include "player/InventoryItem_Enum.h"
#include "player/PlayerBackpack.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "player/PlayerO2Tank.h"
#include "player/PlaySfx.h"
#include "ui/CameraFollow2D.h"
#include "ui/UIManager_Inventory.h"

#include <algorithm>
#include <string>

namespace lodestar {

namespace {

// The placement buttons' canvas sits just in front of the tiles.
constexpr float kWorldCanvasZ = -1.2f;

// The helpers here accept empty references, so a scene may leave out controls without checks at
// each call.
void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

bool IsActive(const Ref<GameObject>& object) { return object && object->activeSelf(); }

// A touch button has two separate switches, one for taking input and one for being seen; most
// callers here set them alike, but remembered states may differ.
void SetSwitches(const Ref<TouchButton>& button, bool activated, bool visible) {
    if (!button) return;
    button->SetActivated(activated);
    button->SetVisible(visible);
}

PlayerManager* Player() { return Singleton<PlayerManager>::Instance(); }

// Null when either the player or its inventory is missing, so one test of the result covers both.
PlayerInventory* Inventory() {
    PlayerManager* player = Player();
    return player != nullptr ? player->inventory.get() : nullptr;
}

bool Owns(InventoryItem_Enum item) {
    PlayerInventory* inventory = Inventory();
    return inventory != nullptr && inventory->Own(item);
}

// The player's touch input on the character.
CharacterTouchControls* TouchControls() {
    PlayerManager* player = Player();
    if (player == nullptr || !player->characterGO) return nullptr;
    return player->characterGO->GetComponent<CharacterTouchControls>();
}

// Without a camera the map counts as closed.
bool MapShown() {
    CameraFollow2D* camera = Singleton<CameraFollow2D>::Instance();
    return camera != nullptr && camera->mapMode;
}

}  // namespace

// Looks the read-outs up once and keeps them; a missing one stays empty and LateUpdate skips it.
void UIManager_HUD::Start() {
    if (backpackHUD) backpackText = backpackHUD->GetComponentInChildren<Text>(true);
    if (moneyHUD) moneyText = moneyHUD->GetComponentInChildren<Text>(true);
    if (o2HUD) o2Bar = o2HUD->GetComponentInChildren<Scrollbar>(true);
    if (fuelHUD) fuelBar = fuelHUD->GetComponentInChildren<Scrollbar>(true);
    StartCoroutine(RewardCheck());
}

// Each read-out is rewritten from the player every frame, so nothing needs to report a change.
// Both bars show the amount left as a share of the current tank size, so a bigger tank holding the
// same amount shows a lower bar.
void UIManager_HUD::LateUpdate() {
    PlayerManager* player = Player();
    if (player == nullptr) return;
    if (backpackText && player->backpack)
        backpackText->text = std::to_string(player->backpack->backpackList.size()) + "/" +
                             std::to_string(player->backpack->currBackpackSize);
    if (moneyText && player->inventory) moneyText->text = std::to_string(player->inventory->cash);
    if (o2Bar && player->o2Tank) o2Bar->SetSize(player->o2Tank->O2Remaining / player->o2Tank->currO2TankSize);
    if (fuelBar && player->fuelTank)
        fuelBar->SetSize(player->fuelTank->fuelRemaining / player->fuelTank->currFuelTankSize);
}

// ---- Placement buttons ------------------------------------------------------------------------------

void UIManager_HUD::Update() { UpdatePlacementButtons(); }

// Runs every frame in two stages: active modes offer their buttons and may end themselves, then
// the buttons of every inactive mode are hidden. The second stage must come last to catch a mode
// that ended in the first.
void UIManager_HUD::UpdatePlacementButtons() {
    PlayerManager* player = Player();
    PlayerInventory* inventory = Inventory();
    // A non-null inventory implies a non-null player, since Inventory() goes through Player(), so
    // player is used below without its own test.
    if (inventory == nullptr) return;
    const Ref<GameObject>* sawButtons[] = {&sawLeftButton, &sawRightButton, &sawUpButton, &sawDownButton,
                                           &sawCenterButton};
    const Ref<GameObject>* bridgeButtons[] = {&bridgeLeftButton, &bridgeRightButton, &bridgeCenterButton};
    const Ref<GameObject>* elevatorButtons[] = {&elevatorLeftButton, &elevatorRightButton, &elevatorCenterButton};

    if (inventory->sawActive || inventory->bridgeActive || inventory->elevatorActive) {
        const TileIndex cell = player->GetPlayerTileIndex();
        // The canvas and neighbouring cells are worked out again only when the character enters
        // another cell. Rows grow downward: from row 5, column 3, up is (4, 3), down is (6, 3) and
        // left is (5, 2).
        if (!(cell == prevPlayerTileIndex)) {
            TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
            if (tiles != nullptr && tiles->MineTileSystem && WorldCanvas) {
                newCanvasPosition = tiles->MineTileSystem->WorldPositionFromTileIndex(cell);
                // Replaces the tile's own z, so the buttons are drawn in front of it.
                newCanvasPosition.z = kWorldCanvasZ;
                WorldCanvas->transform()->SetPosition(newCanvasPosition);
            }
            prevPlayerTileIndex = cell;
            leftTileIndex = {cell.row, cell.column - 1};
            rightTileIndex = {cell.row, cell.column + 1};
            upTileIndex = {cell.row - 1, cell.column};
            downTileIndex = {cell.row + 1, cell.column};
            centerTileIndex = cell;
        }
        MineManager* mine = Singleton<MineManager>::Instance();
        UIManager_Inventory* bar = Singleton<UIManager_Inventory>::Instance();
        // Each mode shows the buttons the mine allows; a mode left without one ends by itself.
        auto offer = [&](const auto& buttons, const TileIndex* cells, auto allowed, bool& modeActive) {
            bool any = false;
            for (size_t i = 0; i < std::size(buttons); ++i) {
                // Asked every frame, not only on a change of cell, so a button follows changes in
                // the mine while the character stands still. Without a mine nothing is allowed and
                // the mode ends. cells must list its entries in the same order as buttons.
                const bool active = mine != nullptr && allowed(*mine, cells[i]);
                SetActive(*buttons[i], active);
                any = any || active;
            }
            // modeActive refers to the inventory's own flag, so clearing it ends the mode for
            // everyone who reads it. It also stops this block from running next frame, which keeps
            // the sound from repeating.
            if (!any) {
                PlaySfx("Negative");
                modeActive = false;
            }
            if (bar != nullptr) bar->UpdateUI();
        };
        if (inventory->sawActive) {
            // Counted once for all five cells; with no saws left each cell is refused, so the saw
            // mode ends after the last one is used.
            const int saws = inventory->GetItemCount(InventoryItem_Enum::Saw);
            const TileIndex cells[] = {leftTileIndex, rightTileIndex, upTileIndex, downTileIndex, centerTileIndex};
            offer(sawButtons, cells,
                  [saws](MineManager& m, TileIndex at) { return m.CanUseSawAtIndex(at) && saws >= 1; },
                  inventory->sawActive);
        }
        if (inventory->bridgeActive) {
            const TileIndex cells[] = {leftTileIndex, rightTileIndex, centerTileIndex};
            offer(bridgeButtons, cells, [](MineManager& m, TileIndex at) { return m.CanPlaceBridgeAtIndex(at); },
                  inventory->bridgeActive);
        }
        if (inventory->elevatorActive) {
            const TileIndex cells[] = {leftTileIndex, rightTileIndex, centerTileIndex};
            offer(elevatorButtons, cells, [](MineManager& m, TileIndex at) { return m.CanPlaceElevatorAtIndex(at); },
                  inventory->elevatorActive);
        }
    }
    // Reached even when no mode is active, so a mode switched off elsewhere loses its buttons on
    // the next update.
    if (!inventory->sawActive)
        for (const Ref<GameObject>* button : sawButtons) SetActive(*button, false);
    if (!inventory->bridgeActive)
        for (const Ref<GameObject>* button : bridgeButtons) SetActive(*button, false);
    if (!inventory->elevatorActive)
        for (const Ref<GameObject>* button : elevatorButtons) SetActive(*button, false);
}

// ---- Context buttons --------------------------------------------------------------------------------

void UIManager_HUD::SetContextButton(const Ref<GameObject>& button, bool& memory, bool active) {
    // While hidden, the request is what the controls come back with (else ShowUIControls would
    // bring back a button that was taken away meanwhile).
    if (UIHidden)
        memory = active;
    else
        SetActive(button, active);
}

// The box is stored at once even while the controls are hidden; only the button's appearance is
// put off.
void UIManager_HUD::ShowOpenButton(GameObject* box) {
    boxGO = box;
    SetContextButton(OpenButton, openButtonActivePrev, true);
}

// Clears the box together with the button, so boxGO does not outlast the offer to open it.
void UIManager_HUD::HideOpenButton() {
    boxGO = nullptr;
    SetContextButton(OpenButton, openButtonActivePrev, false);
}

void UIManager_HUD::ShowSaveButton() { SetContextButton(SaveButton, saveButtonActivePrev, true); }
void UIManager_HUD::HideSaveButton() { SetContextButton(SaveButton, saveButtonActivePrev, false); }
void UIManager_HUD::ShowLaunchButton() { SetContextButton(LaunchButton, launchButtonActivePrev, true); }
void UIManager_HUD::HideLaunchButton() { SetContextButton(LaunchButton, launchButtonActivePrev, false); }
void UIManager_HUD::ShowTeleportNodeButton() { SetContextButton(TeleportNodeButton, teleportNodeActivePrev, true); }
void UIManager_HUD::HideTeleportNodeButton() { SetContextButton(TeleportNodeButton, teleportNodeActivePrev, false); }

void UIManager_HUD::ShowTeleportSurfaceButton() {
    SetContextButton(TeleportSurfaceButton, teleportSurfaceActivePrev, true);
}

void UIManager_HUD::HideTeleportSurfaceButton() {
    SetContextButton(TeleportSurfaceButton, teleportSurfaceActivePrev, false);
}

void UIManager_HUD::HideRewardButton() { SetContextButton(rewardButton, rewardButtonActivePrev, false); }

// Unlike the context buttons, a request made while the controls are hidden is dropped, not
// remembered.
void UIManager_HUD::ShowElevatorButton() {
    if (UIHidden) return;
    SetActive(ElevatorUpButton, true);
    SetActive(ElevatorDownButton, true);
    // Repeated calls must not start a second loop. The flag says this class started the music and
    // the handle says it is still sounding; if it has stopped by itself, it is started again.
    if (elevatorMusicIsPlaying && elevatorMusic.isPlaying()) return;
    SoundManager* sound = SoundManager::Instance();
    elevatorMusic = sound != nullptr ? sound->PlayLoop("ElevatorMusic", kElevatorMusicDelay) : SoundHandle();
    elevatorMusicIsPlaying = true;
}

void UIManager_HUD::HideElevatorButton() {
    if (UIHidden) return;
    SetActive(ElevatorUpButton, false);
    SetActive(ElevatorDownButton, false);
    // Stops only music that was started here, and clears the flag so that the next show starts it
    // anew.
    if (!elevatorMusicIsPlaying) return;
    elevatorMusic.Stop();
    elevatorMusicIsPlaying = false;
}

void UIManager_HUD::SetJetpackImage(bool active) { SetActive(JetpackOn, active); }

// Switches off both the indicator and the character's jetpack; SetJetpackImage changes the
// indicator alone.
void UIManager_HUD::ForceJetpackOff() {
    SetActive(JetpackOn, false);
    if (CharacterTouchControls* touch = TouchControls()) touch->JetpackOff();
}

void UIManager_HUD::ShowTapButton(bool show) {
    // Has no effect under the joystick scheme, whose tap surface stays off.
    if (!tapControls) return;
    // The map holds the tap surface back; it comes with the controls when the map closes.
    if (MapShown())
        tapControlBtnActivePrev = true;
    else
        SetActive(tapControlButton, show);
    // Taking the surface away also ends a touch in progress, whether or not the map is open.
    if (!show)
        if (CharacterTouchControls* touch = TouchControls()) touch->PointerUp();
}

// ---- Control schemes --------------------------------------------------------------------------------

void UIManager_HUD::ShowTapControls(bool autoMine, bool startup) {
    // Set for both kinds of call, because RestoreControls reads these two fields to decide what
    // comes back.
    tapAutoMine = autoMine;
    tapControls = true;
    if (startup) {
        if (MovementJoystick) {
            MovementJoystick->SetActivated(false);
            MovementJoystick->SetVisible(false);
        }
        SetActive(tapControlButton, true);
        SetActive(AutoMineX, tapAutoMine);
    } else {
        // Nothing changes on screen yet: these values wait for RestoreControls. A call with
        // startup false therefore belongs between a hide and its show; made while the controls are
        // visible, its values would be overwritten by RememberControls at the next hide.
        tapControlBtnActivePrev = true;
        joystickBtnActivePrev = false;
        joystickBtnVisiblePrev = false;
    }
}

void UIManager_HUD::ShowJoystickControls(bool startup) {
    // tapAutoMine is left alone, so the choice is still there if tap controls return.
    tapControls = false;
    if (startup) {
        if (MovementJoystick) {
            MovementJoystick->SetActivated(true);
            MovementJoystick->SetVisible(true);
        }
        SetActive(tapControlButton, false);
        SetActive(AutoMineX, false);
    } else {
        // The mirror of the tap case. The auto-mine mark needs no memory, since HideUIControls has
        // switched it off and RestoreControls shows it only for tap controls.
        tapControlBtnActivePrev = false;
        joystickBtnActivePrev = true;
        joystickBtnVisiblePrev = true;
    }
}

// Saved at once, so ShowLevelControlScheme finds the new choice when the next level starts.
void UIManager_HUD::ToggleAutoMine() {
    tapAutoMine = !tapAutoMine;
    SaveKeys::tapControlsAutoMine.Save(tapAutoMine);
    SetActive(AutoMineX, tapAutoMine);
}

// ---- Hiding and showing every control ---------------------------------------------------------------

void UIManager_HUD::HideUIControls(bool hideMap) {
    // A window can open over another (the daily-reward panel over the map or the shop): only the
    // first hide sees the controls as the player left them.
    const bool first = hideRequests_.empty();
    // One entry per open window, holding whether that window also hides the map button.
    hideRequests_.push_back(hideMap);
    UIHidden = true;
    // Has to run before anything below is switched off, or every control would be remembered as
    // off.
    if (first) RememberControls();

    SetActive(AutoMineX, false);
    SetActive(JetpackOn, false);
    for (const Ref<TouchButton>* button : {&MineButton, &JumpButton, &PauseButton, &MiningLaserButton, &JetpackButton})
        SetSwitches(*button, false, false);
    if (MovementJoystick) {
        MovementJoystick->SetActivated(false);
        MovementJoystick->SetVisible(false);
        MovementJoystick->enableXAxis = false;
        MovementJoystick->enableYAxis = false;
    }
    SetActive(ElevatorUpButton, false);
    SetActive(ElevatorDownButton, false);
    SetActive(PauseButtonImg1, false);
    SetActive(PauseButtonImg2, false);
    // Nested hides come through here too, so a second window can take away a map button that the
    // first one left visible.
    if (hideMap) {
        SetSwitches(MapButton, false, false);
        SetActive(MapButtonText, false);
    }
    for (const Ref<GameObject>* object : {&tapControlButton, &InventoryButton, &TeleportNodeButton, &TeleportSurfaceButton,
                                          &StoreButton, &SaveButton, &LaunchButton, &rewardButton, &OpenButton})
        SetActive(*object, false);
}

// Takes the snapshot that RestoreControls reads. Pause, inventory and the ability buttons are not
// recorded, because their return does not depend on how they were.
void UIManager_HUD::RememberControls() {
    if (MineButton) {
        mineBtnActivePrev = MineButton->activated();
        mineBtnVisiblePrev = MineButton->visible();
    }
    if (MapButton) {
        mapBtnActivePrev = MapButton->activated();
        mapBtnVisiblePrev = MapButton->visible();
    }
    // The character stops: the tracked finger or the stick is let go.
    CharacterTouchControls* touch = TouchControls();
    // Only the scheme in use is recorded; the other scheme's memory keeps its earlier values.
    if (tapControls) {
        tapControlBtnActivePrev = IsActive(tapControlButton);
        if (touch != nullptr) touch->PointerUp();
    } else {
        if (MovementJoystick) {
            joystickBtnActivePrev = MovementJoystick->activated();
            joystickBtnVisiblePrev = MovementJoystick->visible();
        }
        if (touch != nullptr) touch->JoystickMoveEnd();
    }
    jetpackOnActivePrev = IsActive(JetpackOn);
    // These are plain objects with a single on/off state, so both remembered flags get the same
    // value.
    elevatorUpBtnActivePrev = elevatorUpBtnVisiblePrev = IsActive(ElevatorUpButton);
    elevatorDnBtnActivePrev = elevatorDnBtnVisiblePrev = IsActive(ElevatorDownButton);
    teleportNodeActivePrev = IsActive(TeleportNodeButton);
    teleportSurfaceActivePrev = IsActive(TeleportSurfaceButton);
    saveButtonActivePrev = IsActive(SaveButton);
    launchButtonActivePrev = IsActive(LaunchButton);
    rewardButtonActivePrev = IsActive(rewardButton);
    openButtonActivePrev = IsActive(OpenButton);
    storeButtonActivePrev = IsActive(StoreButton);
}

void UIManager_HUD::ShowUIControls() {
    // Nothing is hidden: an unmatched show changes nothing.
    if (hideRequests_.empty()) return;
    // Takes off the latest request, which fits windows that close in reverse order of opening.
    // With hides (false) then (true), the first show leaves {false}, so the map button alone
    // returns; the second empties the stack and restores the rest.
    hideRequests_.pop_back();
    if (!hideRequests_.empty()) {
        // Still under another window; the map's own button comes back when no window left hides it.
        if (std::none_of(hideRequests_.begin(), hideRequests_.end(), [](bool hidesMap) { return hidesMap; }))
            ShowMapButtonFromMemory();
        return;
    }
    UIHidden = false;
    RestoreControls();
}

// Uses the state stored by the first hide, not the state at the latest one.
void UIManager_HUD::ShowMapButtonFromMemory() {
    SetActive(MapButtonText, true);
    SetSwitches(MapButton, mapBtnActivePrev, mapBtnVisiblePrev);
}

// Puts back every control from the snapshot, the current scheme and what the player owns now. Runs
// only once no window is left, since it would otherwise bring controls up underneath one.
void UIManager_HUD::RestoreControls() {
    ShowMapButtonFromMemory();
    SetSwitches(MineButton, mineBtnActivePrev, mineBtnVisiblePrev);
    // The scheme is read now, not from the time of hiding, so a switch made in the pause menu
    // decides which controls appear.
    if (tapControls) {
        SetActive(tapControlButton, tapControlBtnActivePrev);
        SetActive(AutoMineX, tapAutoMine);
    } else if (MovementJoystick) {
        MovementJoystick->SetActivated(joystickBtnActivePrev);
        MovementJoystick->SetVisible(joystickBtnVisiblePrev);
        // Hiding turned both axes off, so they must be turned on again here; they follow the
        // active flag, and a stick that was off returns with its axes off.
        MovementJoystick->enableXAxis = joystickBtnActivePrev;
        MovementJoystick->enableYAxis = joystickBtnActivePrev;
    }
    SetActive(ElevatorUpButton, elevatorUpBtnActivePrev && elevatorUpBtnVisiblePrev);
    SetActive(ElevatorDownButton, elevatorDnBtnActivePrev && elevatorDnBtnVisiblePrev);
    // Switched on whatever their state was before the hide, as is the inventory button below.
    SetSwitches(PauseButton, true, true);
    SetActive(PauseButtonImg1, true);
    SetActive(PauseButtonImg2, true);
    // The ability buttons come back only for what is owned.
    const bool jetpack = Owns(InventoryItem_Enum::JetPack);
    // Ownership is asked at this moment, so an item gained while a window was open gets its button
    // as the window closes.
    SetSwitches(JetpackButton, jetpack, jetpack);
    SetActive(JetpackOn, jetpackOnActivePrev);
    const bool jump = Owns(InventoryItem_Enum::Jump);
    SetSwitches(JumpButton, jump, jump);
    const bool laser = Owns(InventoryItem_Enum::MiningLaser);
    SetSwitches(MiningLaserButton, laser, laser);
    SetActive(InventoryButton, true);
    // These values may be newer than the snapshot: SetContextButton updates them while the
    // controls are hidden, for instance when the character leaves a teleporter's reach.
    SetActive(TeleportNodeButton, teleportNodeActivePrev);
    SetActive(TeleportSurfaceButton, teleportSurfaceActivePrev);
    SetActive(StoreButton, storeButtonActivePrev);
    SetActive(SaveButton, saveButtonActivePrev);
    SetActive(LaunchButton, launchButtonActivePrev);
    SetActive(rewardButton, rewardButtonActivePrev);
    SetActive(OpenButton, openButtonActivePrev);
}

}  // namespace lodestar
