#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "player/InventoryItem_Enum.h"

namespace lodestar {

class RectTransform;
class Text;

// The level's inventory bar: how many of each usable item the player holds and whether the
// switch-like items are on, a button per item that uses it at the character's cell, and a button that
// lets a stuck player give up. It slides away on the player's toggle and around windows.
class UIManager_Inventory : public Singleton<UIManager_Inventory> {
public:
    // The bar that slides; the position the scene gives it is the shown one.
    Ref<RectTransform> inventoryBkg;
    Ref<Text> ladderCountText;
    Ref<Text> supportCountText;
    Ref<Text> bridgeCountText;
    Ref<Text> elevatorCountText;
    Ref<Text> explosiveTipCountText;
    Ref<Text> pBotCountText;
    Ref<Text> dynamiteCountText;
    Ref<Text> teleporterCountText;
    Ref<Text> runningShoeActiveText;
    Ref<Text> artifactRadarActiveText;
    Ref<Text> o2RefillCountText;
    Ref<Text> fuelRefillCountText;
    Ref<Text> o2StationCountText;
    Ref<Text> fuelStationCountText;
    Ref<Text> storeCountText;
    Ref<Text> helmetSpikeCountText;
    Ref<Text> parachuteCountText;
    Ref<Text> floppyDiskActiveText;
    Ref<Text> sawActiveText;
    Ref<Text> energyDrinkCountText;
    Ref<Text> godModeActiveText;
    Ref<Text> infFuelActiveText;
    bool inventoryShown = true;
    // Whether the bar was shown when a window last hid it.
    bool inventoryShowPrev = true;

    void Start() override;
    // A pressed bar button does not stay selected.
    void LateUpdate() override;

    // Every label from the inventory as it is now.
    void UpdateUI();
    // The inventory button.
    void ShowHideInventory();
    // Around modal windows and map mode: a bar the player had put away stays away afterwards. Hides
    // nest like the heads-up display's: the first remembers, the matching last restores.
    void HideInventoryFromShop();
    void ShowInventoryFromShop();

    // The item buttons; each uses one item at the character's cell.
    void UseLadder();
    void UseSupport();
    // The bridge goes beside the character, on the side it faces.
    void UseBridge();
    void UseElevator();
    void UseExplosiveTip();
    void UseProspectorBot();
    void UseDynamite();
    void UseTeleporter();
    void UseRunningShoes();
    void UseArtifactRadar();
    void UseO2Refill();
    void UseFuelRefill();
    void UseO2Station();
    void UseFuelStation();
    void UseStore();
    void UseFloppyDisk();
    void UseSaw();
    void UseEnergyDrink();
    void UseGodMode();
    void UseInfFuel();
    // Gives up: the character dies, not in god mode and not twice.
    void UseSuicide();

private:
    // Between the two positions, mirrored about an anchored height of 3.
    void Slide();
    // Uses the item at the character's cell, plays the sound of the outcome (none for nullptr) and
    // refreshes the bar.
    void UseAndSound(InventoryItem_Enum item, const char* refused, const char* done);

    // HideInventoryFromShop calls not yet matched by ShowInventoryFromShop.
    int hideDepth_ = 0;
};

}  // namespace lodestar
