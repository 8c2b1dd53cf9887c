/*
 * Decides what the character holds, wears and looks like by switching objects on and off. The left
 * and right tool methods show one tool, hide its rivals and note its kind in pickaxeActiveprev,
 * from which EnablePreviousTool later brings it back. SetCharacterVisibility records the tools in
 * hand before hiding them, so a hide has to come before the show that restores them. The parachute
 * methods change parachuteOpen at once, while the coroutines wait for an animation before they
 * hide the object.
 */
#include "player/PlayerManager.h"

#include "game/SaveKeys.h"
#include "movement/RagdollLimb.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimatorRenderer.h"
#include "platform/core/GameObject.h"
#include "platform/services/Localization.h"
#include "player/InventoryItem_Enum.h"
#include "player/PlayerInventory.h"

namespace lodestar {

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// activeSelf is the object's own switch, so a tool counts as shown even when a parent is inactive.
bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }

// A lookup that gives null for a skin past the end of the list. A negative value would become a
// huge size_t and fail the same test. The pointer leads into the list itself, so it holds only
// while the list is unchanged.
template <class List>
auto Entry(const List& list, CharacterSkin_ENUM skin) -> const typename List::value_type* {
    auto i = static_cast<size_t>(skin);
    return i < list.size() ? &list[i] : nullptr;
}

}  // namespace

void PlayerManager::EnableLeftPickaxe() {
    if (playerDead) return;
    Show(pickaxeLeftGO, true);
    Show(pickaxeRightGO, false);
    Show(pickaxeBackGO, false);
    // GetMiningLaserPosition takes the muzzle from a laser that is showing, so both have to be off
    // while the pickaxe is in hand.
    Show(mineLaserLeftGO, false);
    Show(mineLaserRightGO, false);
    pickaxeActiveprev = true;
}

void PlayerManager::EnableRightPickaxe() {
    if (playerDead) return;
    Show(pickaxeRightGO, true);
    Show(pickaxeLeftGO, false);
    Show(pickaxeBackGO, false);
    Show(mineLaserLeftGO, false);
    Show(mineLaserRightGO, false);
    pickaxeActiveprev = true;
}

// Leaves pickaxeActiveprev alone, so EnablePreviousTool can still bring the pickaxe back.
void PlayerManager::DisablePickaxe() {
    if (playerDead) return;
    Show(pickaxeBackGO, true);
    Show(pickaxeLeftGO, false);
    Show(pickaxeRightGO, false);
}

void PlayerManager::EnableLeftMiningLaser() {
    if (playerDead) return;
    Show(mineLaserLeftGO, true);
    Show(pickaxeBackGO, true);
    Show(mineLaserRightGO, false);
    Show(pickaxeLeftGO, false);
    Show(pickaxeRightGO, false);
    // Makes the laser the kind of tool that EnablePreviousTool restores.
    pickaxeActiveprev = false;
}

void PlayerManager::EnableRightMiningLaser() {
    if (playerDead) return;
    Show(mineLaserRightGO, true);
    Show(pickaxeBackGO, true);
    Show(mineLaserLeftGO, false);
    Show(pickaxeLeftGO, false);
    Show(pickaxeRightGO, false);
    pickaxeActiveprev = false;
}

// Touches neither the pickaxe on the back nor pickaxeActiveprev; the caller decides what is held
// next.
void PlayerManager::DisableMiningLasers() {
    if (playerDead) return;
    Show(mineLaserLeftGO, false);
    Show(mineLaserRightGO, false);
}

// Restores the kind of tool but not the side: the right-hand object is shown whichever hand held
// it before.
void PlayerManager::EnablePreviousTool() {
    if (playerDead) return;
    if (pickaxeActiveprev) {
        Show(pickaxeRightGO, true);
        Show(pickaxeBackGO, false);
    } else {
        Show(mineLaserRightGO, true);
        Show(pickaxeBackGO, true);
    }
    Show(mineLaserLeftGO, false);
    Show(pickaxeLeftGO, false);
}

void PlayerManager::SetPickaxeMesh() {
    int look = 0;
    // Zirconia is tested first, so it wins when both upgrades are owned. The number is an index
    // into each list of looks, and 0 stands when neither is owned.
    if (inventory && inventory->Own(InventoryItem_Enum::ZirconiaPickaxe)) look = 2;
    else if (inventory && inventory->Own(InventoryItem_Enum::StonePickaxe)) look = 1;
    for (auto* looks : {&pickaxeLeftUpgrade, &pickaxeRightUpgrade, &pickaxeBackUpgrade})
        for (size_t i = 0; i < looks->size(); ++i) Show((*looks)[i], static_cast<int>(i) == look);
}

// Both hands are switched together, so the effect stays when the pickaxe changes sides.
void PlayerManager::SetExplosiveTipActive(bool on) {
    Show(pickaxeLeftExplosiveTipParticle, on);
    Show(pickaxeRightExplosiveTipParticle, on);
}

void PlayerManager::EnableHelmetSpike() { Show(helmetSpikeGO, true); }
void PlayerManager::DisableHelmetSpike() { Show(helmetSpikeGO, false); }
void PlayerManager::EnableBackpack() { Show(backpackGO, true); }
void PlayerManager::DisableBackpack() { Show(backpackGO, false); }

void PlayerManager::SetCharacterVisibility(bool visible) {
    if (!visible) {
        // Read before the loop below switches the tools off. Hides and shows have to alternate,
        // since another hide would record all four as hidden.
        pickaxeLeftVisible = Shown(pickaxeLeftGO);
        pickaxeRightVisible = Shown(pickaxeRightGO);
        mineLaserLeftVisible = Shown(mineLaserLeftGO);
        mineLaserRightVisible = Shown(mineLaserRightGO);
        for (const Ref<GameObject>* tool : {&pickaxeLeftGO, &pickaxeRightGO, &mineLaserLeftGO, &mineLaserRightGO})
            Show(*tool, false);
        DisableHelmetSpike();
        DisableBackpack();
    } else {
        Show(pickaxeLeftGO, pickaxeLeftVisible);
        Show(pickaxeRightGO, pickaxeRightVisible);
        Show(mineLaserLeftGO, mineLaserLeftVisible);
        Show(mineLaserRightGO, mineLaserRightVisible);
        // The spike and the backpack are not recorded: the spike returns if it is owned, the
        // backpack unconditionally.
        if (inventory && inventory->Own(InventoryItem_Enum::HelmetSpike)) EnableHelmetSpike();
        EnableBackpack();
    }
    if (characterMesh) characterMesh->SetEnabled(visible);
}

void PlayerManager::SetCharacterSkin(CharacterSkin_ENUM skin) {
    // The old accessory is hidden while currentSkin still names it. Choosing the same skin again
    // hides it here and shows it again at the end.
    if (const Ref<GameObject>* accessory = Entry(characterSkinAccessories, currentSkin)) Show(*accessory, false);
    currentSkin = skin;
    // The ragdoll's limbs are the same body drawn piece by piece.
    if (const std::string* prefix = Entry(characterSkins, skin)) {
        if (characterMesh) characterMesh->artPrefix = *prefix;
        if (characterModelGO)
            for (RagdollLimb* limb : characterModelGO->GetComponentsInChildren<RagdollLimb>(true)) limb->artPrefix = *prefix;
    }
    // Saved even for a skin without an entry in characterSkins, in which case the art prefixes
    // stay as they were.
    SaveKeys::skin.Save(skin);
    if (const Ref<GameObject>* accessory = Entry(characterSkinAccessories, skin)) Show(*accessory, true);
}

void PlayerManager::OpenParachute() {
    if (parachuteOpen) return;
    Show(parachuteGO, true);
    parachuteOpen = true;
    if (parachuteAnim) parachuteAnim->Play("Open");
    PlayerFloatingText("-1 " + Localization::Get("Store/PARACHUTE"));
}

void PlayerManager::CloseParachute() {
    if (!parachuteOpen) return;
    // Cleared before the coroutine starts, because the coroutine reads the flag after its wait and
    // hides the parachute only if it is still false.
    parachuteOpen = false;
    StartCoroutine(DoParachuteCloseAnimation());
}

Routine PlayerManager::DoParachuteStartAnimation() {
    float length = 0.0f;
    // Without an animation, or if Play refuses the clip, the length stays 0.
    if (parachuteAnim && parachuteAnim->Play("Start")) length = parachuteAnim->GetState("Start")->length();
    co_await WaitForSeconds(length);
    // A parachute opened meanwhile stays.
    if (!parachuteOpen) Show(parachuteGO, false);
}

Routine PlayerManager::DoParachuteCloseAnimation() {
    float wait = 0.0f;
    if (parachuteAnim && parachuteAnim->Play("Close")) {
        const Animation::State* close = parachuteAnim->GetState("Close");
        // A clip of 1 second at speed 2 is over in 0.5 seconds. A speed of zero or below leaves
        // the wait at 0, which avoids a division by zero and a negative wait.
        if (close->speed > 0.0f) wait = close->length() / close->speed;
    }
    co_await WaitForSeconds(wait);
    if (!parachuteOpen) Show(parachuteGO, false);
}

}  // namespace lodestar
