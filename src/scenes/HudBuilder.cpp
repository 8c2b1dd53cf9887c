/*
 * Builds the level's controls in code and binds them to their handlers. BuildLevelScreens creates
 * one canvas for the display and a higher one for the windows, adds the manager components, and
 * passes them to the builder functions, which create widgets, subscribe handlers and store the
 * results in the managers' fields. Movement and mining presses go through Touch to the character's
 * CharacterTouchControls, placement presses through Inventory to PlayerInventory; both look the
 * player up at that moment. Creation order matters within a canvas, because later widgets lie over
 * earlier ones.
 */
#include "scenes/HudBuilder.h"

#include "movement/CharacterTouchControls.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/services/DailyReward.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchButton.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "scenes/HudWidgets.h"
#include "ui/CameraFollow2D.h"
#include "ui/UIManager_HUD.h"
#include "ui/UIManager_Inventory.h"
#include "ui/UIManager_PopUp.h"
#include "ui/UIManager_Shop.h"

#include <functional>
#include <string>

namespace lodestar {

using namespace HudWidgets;

namespace {

// Screen canvases: the display under the windows.
constexpr int kHudSortingOrder = 10;
constexpr int kWindowSortingOrder = 20;
// Placement buttons: canvas units per tile on the world canvas.
constexpr float kWorldCanvasUnitsPerTile = 100.0f;

const Color kO2Fill{0.35f, 0.78f, 1.0f, 1.0f};
const Color kFuelFill{1.0f, 0.55f, 0.2f, 1.0f};
const Color kDim{0.0f, 0.0f, 0.0f, 0.55f};

// May return null, so both callers test the result before they use it.
PlayerManager* Player() { return Singleton<PlayerManager>::Instance(); }

// The character's touch input at the moment of the press.
void Touch(const std::function<void(CharacterTouchControls&)>& act) {
    PlayerManager* player = Player();
    // A press with no player or no character is dropped silently, so the controls can exist before
    // the character does and after it is gone.
    if (player == nullptr || !player->characterGO) return;
    if (auto* touch = player->characterGO->GetComponent<CharacterTouchControls>()) act(*touch);
}

// Takes a pointer to a PlayerInventory method, so one function serves all the placement buttons.
// The raw pointer is fetched from the Ref because ->* is applied to a plain pointer here. Without
// a player or an inventory the press does nothing.
void Inventory(void (PlayerInventory::*use)()) {
    PlayerManager* player = Player();
    if (player != nullptr && player->inventory) (player->inventory.get()->*use)();
}

// The null parent makes the canvas a root object of the scene. The render mode is left at its
// default; the placement canvas is the one that sets its own. A higher sortingOrder draws over a
// lower one.
Canvas* ScreenCanvas(const std::string& name, int sortingOrder) {
    RectTransform* root = RectTransform::Create(name, nullptr);
    Canvas* canvas = root->gameObject()->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

// A read-out panel: an icon and, to its right, a number or a fill bar.
RectTransform* StatusPanel(const std::string& name, Transform* canvas, float y, float width, const std::string& icon) {
    Image* panel = Panel(name, canvas, Vector2(0, 1), Vector2(12, y), Vector2(width, 44));
    // With the pivot in the top left corner, (12, y) places that corner, so panels of different
    // widths line up on the left. At a height of 44, the callers' steps of 50 (-12, -62, -112,
    // -162) leave 6 units between panels.
    panel->rectTransform()->pivot = Vector2(0, 1);
    // The panel lies over the tap surface, so it must not take touches itself.
    panel->raycastTarget = false;
    Picture("Icon", panel->transform(), Vector2(0, 0.5f), Vector2(24, 0), Vector2(30, 30), icon);
    return panel->rectTransform();
}

// Adds the number's text, empty at first, to a StatusPanel. It starts 46 units in, to the right of
// the icon, and is 110 wide, so it ends at 156 of the panel's 170.
void StatusText(RectTransform* panel) {
    Text* text = Label("Text", panel->transform(), Vector2(0, 0.5f), Vector2(46, 0), Vector2(110, 34), 24.0f, "",
                       TextAnchor::MiddleLeft);
    text->rectTransform()->pivot = Vector2(0, 0.5f);
}

// Makes a gauge out of a Scrollbar: the handle is the coloured fill, and the scrollbar's size is
// the share of the bar that it covers. The frame runs from 46 to 216 in a panel 230 wide, which
// leaves 14 units at the right, as with the text panels.
void StatusBar(RectTransform* panel, Color fill) {
    Image* frame = Panel("Bar", panel->transform(), Vector2(0, 0.5f), Vector2(46, 0), Vector2(170, 20), "hud/bar_frame");
    frame->rectTransform()->pivot = Vector2(0, 0.5f);
    RectTransform* area = Widget("Area", frame->transform(), Vector2(0, 0), Vector2::zero(), Vector2::zero());
    area->Stretch();
    // Once the area is stretched, a negative sizeDelta insets it: 4 units on each side, so the
    // fill has 162 by 12 units inside the 170 by 20 frame.
    area->sizeDelta = Vector2(-8, -8);
    Image* handle = Picture("Fill", area->transform(), Vector2(0, 0), Vector2::zero(), Vector2::zero(), "hud/bar_fill");
    // The fill has to take whatever width the gauge gives it, so it must not keep its sprite's
    // proportions.
    handle->preserveAspect = false;
    handle->color = fill;
    Scrollbar* bar = frame->gameObject()->AddComponent<Scrollbar>();
    bar->handleRect = handle->rectTransform();
    // A size of 1 is a full bar, which is how both gauges start.
    bar->SetSize(1.0f);
}

// A button's press, down and lift, as the touch controls take them.
void BindHeld(TouchButton* button, const Object& owner, void (CharacterTouchControls::*down)(),
              void (CharacterTouchControls::*press)(), void (CharacterTouchControls::*up)()) {
    // The method pointers are captured by value because the handlers run long after BindHeld has
    // returned. Each handler goes through Touch, so it reaches the character that exists at the
    // press and not one that existed at build time.
    button->onDown.Subscribe(owner, [down] { Touch([down](CharacterTouchControls& t) { (t.*down)(); }); });
    // A null press means the control needs no handler for it; the elevator buttons pass null and
    // bind just down and up.
    if (press != nullptr)
        button->onPress.Subscribe(owner, [press] { Touch([press](CharacterTouchControls& t) { (t.*press)(); }); });
    button->onUp.Subscribe(owner, [up] { Touch([up](CharacterTouchControls& t) { (t.*up)(); }); });
}

// Switches the object off and returns it, so a builder can hide a control and store it in a
// manager's field in one expression.
GameObject* Inactive(GameObject* object) {
    object->SetActive(false);
    return object;
}

// A window of its own canvas: a dimmed screen (when modal) with a panel in the middle.
RectTransform* Window(const std::string& name, Transform* canvas, Vector2 size, bool modal) {
    RectTransform* root = Widget(name, canvas, Vector2(0.5f, 0.5f), Vector2::zero(), Vector2::zero());
    // The root has no size of its own and fills the canvas through its stretched anchors, so the
    // dim image covers the screen at any size. A window that is not modal gets no such image, and
    // the controls around its panel stay uncovered.
    root->Stretch();
    if (modal) root->gameObject()->AddComponent<Image>()->color = kDim;
    // PanelOf finds this child by its name, so the two strings must stay the same.
    Panel("Panel", root->transform(), Vector2(0.5f, 0.5f), Vector2::zero(), size);
    // Windows start hidden. The callers go on adding content to the inactive window, and its
    // manager shows it later.
    Inactive(root->gameObject());
    return root;
}

// Takes the root that Window returned; content belongs on this panel, not on the root that spans
// the screen.
Transform* PanelOf(RectTransform* window) { return window->transform()->Find("Panel"); }

// With a key the text is a fixed localized line; without one it starts empty, as for the message
// and info windows, whose manager keeps the Text in order to fill it.
Text* WindowText(Transform* panel, Vector2 position, Vector2 size, float fontSize, const std::string& key = "") {
    Text* text = Label("Text", panel, Vector2(0.5f, 0.5f), position, size, fontSize, key);
    text->raycastTarget = false;
    return text;
}

// ---- Heads-up display ------------------------------------------------------------------------------

void BuildDisplay(UIManager_HUD& hud, Transform* canvas) {
    // Under every other control: the tap scheme's surface takes the touches nothing else took.
    RectTransform* tapRect = Widget("TapControlButton", canvas, Vector2(0.5f, 0.5f), Vector2::zero(), Vector2::zero());
    // Stretched over the whole canvas, so that a tap anywhere can land on it.
    tapRect->Stretch();
    // The image is fully transparent: it gives the button a surface to be touched without drawing
    // anything over the level.
    tapRect->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0);
    Button* tap = tapRect->gameObject()->AddComponent<Button>();
    // Capturing the event by reference is sound here because Touch calls the inner function before
    // it returns. The press passes its event data on, while the release needs none.
    tap->onPointerDown.Subscribe(hud, [](const PointerEventData& e) { Touch([&e](CharacterTouchControls& t) { t.PointerDown(e); }); });
    tap->onPointerUp.Subscribe(hud, [](const PointerEventData&) { Touch([](CharacterTouchControls& t) { t.PointerUp(); }); });
    hud.tapControlButton = Inactive(tapRect->gameObject());

    RectTransform* backpack = StatusPanel("BackpackHUD", canvas, -12, 170, "hud/backpack");
    StatusText(backpack);
    hud.backpackHUD = backpack->gameObject();
    RectTransform* money = StatusPanel("MoneyHUD", canvas, -62, 170, "hud/cash");
    StatusText(money);
    hud.moneyHUD = money->gameObject();
    RectTransform* o2 = StatusPanel("O2HUD", canvas, -112, 230, "hud/gauge_o2");
    StatusBar(o2, kO2Fill);
    hud.o2HUD = o2->gameObject();
    RectTransform* fuel = StatusPanel("FuelHUD", canvas, -162, 230, "hud/gauge_fuel");
    StatusBar(fuel, kFuelFill);
    hud.fuelHUD = fuel->gameObject();

    // Top right: pause, map, inventory.
    TouchButton* pause = Control("PauseButton", canvas, Vector2(1, 1), Vector2(-44, -44), 64, "");
    hud.PauseButton = pause;
    // Two upright bars form the pause sign. Their centres are 14 units apart and each is 8 wide,
    // which leaves a gap of 6. They are stored separately in the display's fields so that they can
    // be reached one by one.
    hud.PauseButtonImg1 = Picture("PauseButtonImg1", pause->transform(), Vector2(0.5f, 0.5f), Vector2(-7, 0),
                                  Vector2(8, 26), "hud/bar_fill")->gameObject();
    hud.PauseButtonImg2 = Picture("PauseButtonImg2", pause->transform(), Vector2(0.5f, 0.5f), Vector2(7, 0),
                                  Vector2(8, 26), "hud/bar_fill")->gameObject();
    // The bars reuse the gauge's fill sprite, which has to stretch to 8 by 26 here. The loop goes
    // over pointers so that the Refs are not copied.
    for (const Ref<GameObject>* bar : {&hud.PauseButtonImg1, &hud.PauseButtonImg2})
        (*bar)->GetComponent<Image>()->preserveAspect = false;
    TouchButton* map = Control("MapButton", canvas, Vector2(1, 1), Vector2(-122, -44), 64, "hud/map");
    // The map reacts as soon as the finger goes down, unlike the inventory button, which waits for
    // a click. The camera is looked up at the press, and without one nothing happens.
    map->onDown.Subscribe(hud, [] {
        if (CameraFollow2D* camera = Singleton<CameraFollow2D>::Instance()) camera->MapButtonDown();
    });
    hud.MapButton = map;
    hud.MapButtonText = Label("MapButtonText", canvas, Vector2(1, 1), Vector2(-122, -90), Vector2(100, 22), 16.0f,
                              "Game/MAP")->gameObject();
    Button* inventory = IconButton("InventoryButton", canvas, Vector2(1, 1), Vector2(-200, -44), 64, "hud/inventory");
    // Looks the bar up at the press, since it is a different component from the display that is
    // being built here.
    inventory->onClick.Subscribe(hud, [] {
        if (UIManager_Inventory* bar = Singleton<UIManager_Inventory>::Instance()) bar->ShowHideInventory();
    });
    hud.InventoryButton = inventory->gameObject();

    // Bottom left: the stick, and the elevator buttons beside it.
    RectTransform* stickRect = Centred("MovementJoystick", canvas, Vector2(0, 0), Vector2(130, 140), Vector2(200, 200));
    // The stick reports a direction while it is moved and a separate end when it is let go; the
    // character needs both, because the last direction alone does not tell it to stop.
    Joystick* stick = stickRect->gameObject()->AddComponent<Joystick>();
    stick->baseSprite = ArtLibrary::Find("hud/joystick_base");
    stick->knobSprite = ArtLibrary::Find("hud/joystick_knob");
    stick->color = Color(1, 1, 1, 0.85f);
    stick->onMove.Subscribe(hud, [](Vector2 move) { Touch([move](CharacterTouchControls& t) { t.JoystickMove(move); }); });
    stick->onMoveEnd.Subscribe(hud, [] { Touch([](CharacterTouchControls& t) { t.JoystickMoveEnd(); }); });
    hud.MovementJoystick = stick;
    TouchButton* elevatorUp = Control("ElevatorUpButton", canvas, Vector2(0, 0), Vector2(275, 200), 76, "hud/elevator_up");
    // The elevator buttons start inactive, unlike the stick beside them. Their centres are 104
    // units apart at a size of 76, so 28 units separate up from down.
    BindHeld(elevatorUp, hud, &CharacterTouchControls::ElevatorUpButtonDown, nullptr, &CharacterTouchControls::ElevatorUpButtonUp);
    hud.ElevatorUpButton = Inactive(elevatorUp->gameObject());
    TouchButton* elevatorDown = Control("ElevatorDownButton", canvas, Vector2(0, 0), Vector2(275, 96), 76, "hud/elevator_down");
    BindHeld(elevatorDown, hud, &CharacterTouchControls::ElevatorDnButtonDown, nullptr, &CharacterTouchControls::ElevatorDnButtonUp);
    hud.ElevatorDownButton = Inactive(elevatorDown->gameObject());

    // Bottom right: mining, jumping, the jetpack and the laser. The ability buttons wait for their item.
    TouchButton* mine = Control("MineButton", canvas, Vector2(1, 0), Vector2(-100, 120), 120, "hud/mine");
    BindHeld(mine, hud, &CharacterTouchControls::MineButtonDown, &CharacterTouchControls::MineButtonPress,
             &CharacterTouchControls::MineButtonUp);
    hud.MineButton = mine;
    // The marker is a child of the canvas and not of the button, so it is shown and hidden on its
    // own. It is created after the button and therefore lies over it. JetpackOn below works the
    // same way.
    hud.AutoMineX = Inactive(Picture("AutoMineX", canvas, Vector2(1, 0), Vector2(-58, 162), Vector2(30, 30),
                                     "hud/toggle_on")->gameObject());
    TouchButton* jump = Control("JumpButton", canvas, Vector2(1, 0), Vector2(-236, 82), 92, "hud/jump");
    BindHeld(jump, hud, &CharacterTouchControls::JumpButtonDown, &CharacterTouchControls::JumpButtonPress,
             &CharacterTouchControls::JumpButtonUp);
    hud.JumpButton = jump;
    TouchButton* jetpack = Control("JetpackButton", canvas, Vector2(1, 0), Vector2(-100, 262), 92, "hud/jetpack");
    BindHeld(jetpack, hud, &CharacterTouchControls::JetpackButtonDown, &CharacterTouchControls::JetpackButtonPress,
             &CharacterTouchControls::JetpackButtonUp);
    hud.JetpackButton = jetpack;
    hud.JetpackOn = Inactive(Picture("JetpackOn", canvas, Vector2(1, 0), Vector2(-62, 298), Vector2(28, 28),
                                     "hud/toggle_on")->gameObject());
    TouchButton* laser = Control("MiningLaserButton", canvas, Vector2(1, 0), Vector2(-236, 222), 84, "hud/laser");
    BindHeld(laser, hud, &CharacterTouchControls::MineLaserButtonDown, &CharacterTouchControls::MineLaserButtonPress,
             &CharacterTouchControls::MineLaserButtonUp);
    hud.MiningLaserButton = laser;
    // The abilities are hidden through the TouchButton itself and their objects stay active,
    // unlike the elevator buttons. Whoever grants an ability has to undo it on the button, not
    // with SetActive.
    for (TouchButton* ability : {jump, jetpack, laser}) {
        ability->SetActivated(false);
        ability->SetVisible(false);
    }
}

// A row along the top: the buttons that mine objects and the reward check show.
void BuildContextButtons(UIManager_HUD& hud, UIManager_Shop& shop, Transform* canvas) {
    // Makes one button of the row, already hidden, and returns the Button so that the caller can
    // still bind a click. Each button has a fixed place, 100 units from the next, so at a size of
    // 68 there are 32 units between neighbours, and a hidden button leaves its gap instead of
    // shifting the others.
    auto contextButton = [&](const std::string& name, float x, const std::string& icon, const std::string& key) {
        Button* button = IconButton(name, canvas, Vector2(0.5f, 1), Vector2(x, -52), 68, icon, key);
        Inactive(button->gameObject());
        return button;
    };
    // The surface button shows on the pad and leads down to the node; the node button leads back up.
    hud.TeleportSurfaceButton = contextButton("TeleportSurfaceButton", -300, "hud/teleport", "Game/TO NODE")->gameObject();
    hud.TeleportNodeButton = contextButton("TeleportNodeButton", -200, "hud/teleport", "Game/TO SURFACE")->gameObject();
    // Display and shop share this one object, so a change of its active state by either is seen by
    // both.
    GameObject* store = contextButton("ShopButton", -100, "hud/shop", "Game/SHOP")->gameObject();
    hud.StoreButton = store;
    shop.shopButton = store;
    Button* save = contextButton("SaveButton", 0, "hud/save", "Game/SAVE");
    // The captured reference is to the component itself, not to a local of the builder, so it
    // stays good after the builder returns for as long as the display exists.
    save->onClick.Subscribe(hud, [&hud] { hud.OnClick_SaveButton(); });
    hud.SaveButton = save->gameObject();
    Button* launch = contextButton("LaunchButton", 100, "hud/launch", "Game/LAUNCH");
    launch->onClick.Subscribe(hud, [&hud] { hud.OnClick_LaunchButton(); });
    hud.LaunchButton = launch->gameObject();
    Button* open = contextButton("OpenButton", 200, "hud/open", "Game/OPEN");
    open->onClick.Subscribe(hud, [&hud] { hud.OnClick_OpenButton(); });
    hud.OpenButton = open->gameObject();
    Button* reward = contextButton("RewardButton", 300, "pickup/box", "Game/FREE BOX");
    reward->onClick.Subscribe(hud, [&hud] { hud.OnClickRewardsButton(); });
    hud.rewardButton = reward->gameObject();
}

// The question belongs to the display but sits on the window canvas, so that it covers the
// controls. The caller must therefore have created that canvas first. Both answers go back to the
// display, which also keeps the window.
void BuildRewardQuestion(UIManager_HUD& hud, Transform* windows) {
    RectTransform* question = Window("RewardPopup", windows, Vector2(600, 260), true);
    Transform* panel = PanelOf(question);
    Picture("Box", panel, Vector2(0.5f, 1), Vector2(0, -46), Vector2(48, 48), "pickup/box");
    WindowText(panel, Vector2(0, 10), Vector2(540, 80), 24.0f, "Game/REWARD QUESTION");
    Button* yes = WideButton("YesButton", panel, Vector2(0.5f, 0), Vector2(-110, 48), Vector2(180, 56), "Game/YES");
    yes->onClick.Subscribe(hud, [&hud] { hud.OnClickRewardsPopupYes(); });
    Button* no = WideButton("NoButton", panel, Vector2(0.5f, 0), Vector2(110, 48), Vector2(180, 56), "Game/NO");
    no->onClick.Subscribe(hud, [&hud] { hud.OnClickRewardsPopupNo(); });
    hud.rewardPopup = question->gameObject();
}

// The placement buttons on a world canvas that the display moves onto the character's cell: one
// button per cell a saw, a bridge or an elevator can go to, each over that cell.
void BuildPlacementButtons(UIManager_HUD& hud) {
    RectTransform* root = RectTransform::Create("PlacementCanvas", nullptr);
    Canvas* canvas = root->gameObject()->AddComponent<Canvas>();
    canvas->renderMode = CanvasRenderMode::WorldSpace;
    // The canvas is 300 by 300 units, and the scale of 1/100 below turns that into 3 by 3 tiles:
    // the character's cell in the middle and one cell on each side.
    root->sizeDelta = Vector2(3 * kWorldCanvasUnitsPerTile, 3 * kWorldCanvasUnitsPerTile);
    root->transform()->SetLocalScale(Vector3(1.0f / kWorldCanvasUnitsPerTile, 1.0f / kWorldCanvasUnitsPerTile, 1.0f));
    hud.WorldCanvas = root->gameObject();
    const float t = kWorldCanvasUnitsPerTile;
    // Places one hidden button at an offset from the middle, where t is one tile: (-t, 0) is the
    // cell to the left. At 0.72 of a tile, the buttons of neighbouring cells stay 0.28 of a tile
    // apart.
    auto placement = [&](const std::string& name, Vector2 at, const std::string& icon,
                         void (PlayerInventory::*use)()) {
        Button* button = IconButton(name, root->transform(), Vector2(0.5f, 0.5f), at, 0.72f * t, icon);
        // The method pointer is copied into the handler because the parameter is gone once the
        // lambda returns.
        button->onClick.Subscribe(hud, [use] { Inventory(use); });
        return Inactive(button->gameObject());
    };
    // Saw, bridge and elevator buttons for the same cell lie exactly on top of each other, for
    // example all three left ones at (-100, 0). They all start inactive, and showing two items'
    // sets together would make them overlap.
    hud.sawLeftButton = placement("SawLeftButton", Vector2(-t, 0), "icon/saw", &PlayerInventory::UseSawLeft);
    hud.sawRightButton = placement("SawRightButton", Vector2(t, 0), "icon/saw", &PlayerInventory::UseSawRight);
    hud.sawUpButton = placement("SawUpButton", Vector2(0, t), "icon/saw", &PlayerInventory::UseSawUp);
    hud.sawDownButton = placement("SawDownButton", Vector2(0, -t), "icon/saw", &PlayerInventory::UseSawDown);
    hud.sawCenterButton = placement("SawCenterButton", Vector2::zero(), "icon/saw", &PlayerInventory::UseSawCenter);
    hud.bridgeLeftButton = placement("BridgeLeftButton", Vector2(-t, 0), "icon/bridge", &PlayerInventory::UseBridgeLeft);
    hud.bridgeCenterButton = placement("BridgeCenterButton", Vector2::zero(), "icon/bridge", &PlayerInventory::UseBridgeCenter);
    hud.bridgeRightButton = placement("BridgeRightButton", Vector2(t, 0), "icon/bridge", &PlayerInventory::UseBridgeRight);
    hud.elevatorLeftButton = placement("ElevatorLeftButton", Vector2(-t, 0), "icon/elevator", &PlayerInventory::UseElevatorLeft);
    hud.elevatorRightButton = placement("ElevatorRightButton", Vector2(t, 0), "icon/elevator", &PlayerInventory::UseElevatorRight);
    hud.elevatorCenterButton =
        placement("ElevatorCenterButton", Vector2::zero(), "icon/elevator", &PlayerInventory::UseElevatorCenter);
}

// ---- Inventory bar ---------------------------------------------------------------------------------

struct BarSlot {
    const char* name;
    const char* icon;
    // The field of the bar that receives the slot's count text.
    Ref<Text> UIManager_Inventory::*label;
    // None: the item acts by itself and its slot only shows the count.
    void (UIManager_Inventory::*use)();
};

void BuildInventoryBar(UIManager_Inventory& bar, Transform* canvas) {
    using I = UIManager_Inventory;
    // The order here is the order on the screen, twelve to a row: Ladder to HelmetSpike fill the
    // top row, and O2Refill starts the second. With 22 entries and the give-up button, 23 of the
    // 24 places are taken. Further entries beyond the last place need a taller bar.
    static const BarSlot kSlots[] = {
        {"Ladder", "icon/ladder", &I::ladderCountText, &I::UseLadder},
        {"Support", "icon/support", &I::supportCountText, &I::UseSupport},
        {"Bridge", "icon/bridge", &I::bridgeCountText, &I::UseBridge},
        {"Elevator", "icon/elevator", &I::elevatorCountText, &I::UseElevator},
        {"Saw", "icon/saw", &I::sawActiveText, &I::UseSaw},
        {"ExplosiveTip", "icon/explosive_tip", &I::explosiveTipCountText, &I::UseExplosiveTip},
        {"Dynamite", "icon/dynamite", &I::dynamiteCountText, &I::UseDynamite},
        {"ProspectorBot", "icon/prospector_bot", &I::pBotCountText, &I::UseProspectorBot},
        {"Teleporter", "icon/teleporter", &I::teleporterCountText, &I::UseTeleporter},
        {"ArtifactRadar", "icon/artifact_radar", &I::artifactRadarActiveText, &I::UseArtifactRadar},
        {"Parachute", "icon/parachute", &I::parachuteCountText, nullptr},
        {"HelmetSpike", "icon/helmet_spike", &I::helmetSpikeCountText, nullptr},
        {"O2Refill", "icon/o2_refill", &I::o2RefillCountText, &I::UseO2Refill},
        {"FuelRefill", "icon/fuel_refill", &I::fuelRefillCountText, &I::UseFuelRefill},
        {"O2Station", "icon/o2_station", &I::o2StationCountText, &I::UseO2Station},
        {"FuelStation", "icon/fuel_station", &I::fuelStationCountText, &I::UseFuelStation},
        {"Store", "icon/store", &I::storeCountText, &I::UseStore},
        {"EnergyDrink", "icon/energy_drink", &I::energyDrinkCountText, &I::UseEnergyDrink},
        {"RunningShoes", "icon/running_shoes", &I::runningShoeActiveText, &I::UseRunningShoes},
        {"FloppyDisk", "icon/floppy_disk", &I::floppyDiskActiveText, &I::UseFloppyDisk},
        {"GodMode", "icon/god_mode", &I::godModeActiveText, &I::UseGodMode},
        {"InfFuel", "icon/infinite_fuel", &I::infFuelActiveText, &I::UseInfFuel},
    };
    constexpr int kPerRow = 12;
    constexpr float kSlot = 50.0f, kStep = 52.0f, kMargin = 8.0f;
    // A step is a slot of 50 plus a gap of 2, and the -2 drops the gap after the last slot. The
    // width is 12 * 52 + 16 - 2 = 638 and the height 2 * 52 + 16 - 2 = 118.
    const Vector2 size(kPerRow * kStep + 2 * kMargin - 2, 2 * kStep + 2 * kMargin - 2);
    // Shown with its top edge size.y + 3 above the screen's bottom; a slide mirrors that about 3, which
    // puts the whole bar below the screen.
    Image* background = Panel("InventoryBkg", canvas, Vector2(0.5f, 0), Vector2(0, size.y + 3), size);
    background->rectTransform()->pivot = Vector2(0.5f, 1);
    bar.inventoryBkg = background->rectTransform();

    // Turns an index into a slot's centre, measured from the middle of the bar's top edge. Index 0
    // gives x = 8 + 25 - 319 = -286 and y = -33; index 13 is the second place of the second row,
    // at x = -234 and y = -85.
    auto slotAt = [&](const std::string& name, int index) {
        const float x = kMargin + (index % kPerRow) * kStep + kSlot * 0.5f - size.x * 0.5f;
        const float y = -(kMargin + (index / kPerRow) * kStep + kSlot * 0.5f);
        Image* slot = Panel(name, background->transform(), Vector2(0.5f, 1), Vector2(x, y), Vector2(kSlot, kSlot), "hud/slot");
        // The position worked out above is that of the slot's centre, so the pivot must be the
        // centre too.
        slot->rectTransform()->pivot = Vector2(0.5f, 0.5f);
        return slot;
    };
    int index = 0;
    for (const BarSlot& entry : kSlots) {
        // The object's name tells whether the slot can be pressed: Ladder becomes LadderButton,
        // Parachute becomes ParachuteSlot.
        Image* slot = slotAt(std::string(entry.name) + (entry.use != nullptr ? "Button" : "Slot"), index++);
        Picture("Icon", slot->transform(), Vector2(0.5f, 0.5f), Vector2(0, 5), Vector2(32, 32), entry.icon);
        Text* count = Label("Count", slot->transform(), Vector2(1, 0), Vector2(-3, 1), Vector2(46, 18), 15.0f, "",
                            TextAnchor::LowerRight);
        // Pinned by its lower right corner, so a longer count grows to the left and stays inside
        // the slot's edge.
        count->rectTransform()->pivot = Vector2(1, 0);
        count->raycastTarget = false;
        // Stores the text in the field that this row names, where the bar finds it when it updates
        // the counts.
        bar.*entry.label = count;
        // A slot without an action gets no Button and takes no touches.
        if (entry.use == nullptr) {
            slot->raycastTarget = false;
            continue;
        }
        // A plain capture names a variable and not a member, hence the local copy.
        auto use = entry.use;
        slot->gameObject()->AddComponent<Button>()->onClick.Subscribe(bar, [&bar, use] { (bar.*use)(); });
    }
    // After the loop index is 22, the place behind the last item: column 10 of the second row. The
    // button has no count and no row in the table, since it stands for no item.
    Image* suicide = slotAt("SuicideButton", index);
    suicide->color = Color(1.0f, 0.55f, 0.5f, 1.0f);
    Text* caption = Label("Label", suicide->transform(), Vector2(0.5f, 0.5f), Vector2::zero(), Vector2(48, 46), 12.0f,
                          "Game/GIVE UP");
    caption->raycastTarget = false;
    suicide->gameObject()->AddComponent<Button>()->onClick.Subscribe(bar, [&bar] { bar.UseSuicide(); });
}

// ---- Windows ---------------------------------------------------------------------------------------

void BuildWindows(UIManager_PopUp& popUp, DailyReward& dailyReward, Transform* windows) {
    RectTransform* message = Window("PopUpWindow", windows, Vector2(720, 320), true);
    Transform* messagePanel = PanelOf(message);
    // Created without a key, because the text changes with each message.
    popUp.popUpText = WindowText(messagePanel, Vector2(0, 34), Vector2(660, 200), 24.0f);
    WideButton("OKButton", messagePanel, Vector2(0.5f, 0), Vector2(0, 46), Vector2(200, 56), "Game/OK")
        ->onClick.Subscribe(popUp, [&popUp] { popUp.HidePopUp(); });
    popUp.popUpWindow = message->gameObject();

    // Over the shop, which already holds the controls back.
    RectTransform* info = Window("InfoPopUpWindow", windows, Vector2(620, 280), false);
    Transform* infoPanel = PanelOf(info);
    popUp.infoText = WindowText(infoPanel, Vector2(0, 30), Vector2(560, 170), 22.0f);
    WideButton("CloseButton", infoPanel, Vector2(0.5f, 0), Vector2(0, 44), Vector2(200, 52), "Game/CLOSE")
        ->onClick.Subscribe(popUp, [&popUp] { popUp.HideInfoPopUp(); });
    popUp.infoPopUpWindow = info->gameObject();

    RectTransform* credits = Window("CreditsPopUpWindow", windows, Vector2(520, 220), false);
    Transform* creditsPanel = PanelOf(credits);
    Picture("Cash", creditsPanel, Vector2(0.5f, 1), Vector2(0, -40), Vector2(40, 40), "hud/cash");
    // This text is fixed, so unlike the message and info texts it is not kept in the manager.
    WindowText(creditsPanel, Vector2(0, 10), Vector2(470, 60), 26.0f, "Game/NOT ENOUGH CREDITS");
    WideButton("CloseButton", creditsPanel, Vector2(0.5f, 0), Vector2(0, 42), Vector2(200, 52), "Game/CLOSE")
        ->onClick.Subscribe(popUp, [&popUp] { popUp.HideCreditsPopUp(); });
    popUp.creditsPopUpWindow = credits->gameObject();

    // The daily-reward package's panel; it opens and closes on the package's events.
    RectTransform* daily = Window("PanelDailyReward", windows, Vector2(560, 300), true);
    Transform* dailyPanel = PanelOf(daily);
    Label("Title", dailyPanel, Vector2(0.5f, 1), Vector2(0, -36), Vector2(500, 40), 30.0f, "Game/DAILY REWARD");
    WindowText(dailyPanel, Vector2(0, 6), Vector2(500, 110), 22.0f, "Game/DAILY REWARD INFO");
    // The button closes the package and does not hide the window itself. The window follows
    // through onClose below, so it also goes away when the package is closed from elsewhere.
    WideButton("CloseButton", dailyPanel, Vector2(0.5f, 0), Vector2(0, 46), Vector2(200, 56), "Game/CLOSE")
        ->onClick.Subscribe(dailyReward, [&dailyReward] { dailyReward.Close(); });
    popUp.panelDailyReward = daily->gameObject();
    dailyReward.onShow.Subscribe(popUp, [&popUp] { popUp.ShowDailyRewardsPopUp(); });
    dailyReward.onClose.Subscribe(popUp, [&popUp] { popUp.HideDailyRewardsPopUp(); });
}

}  // namespace

// The managers must exist before the builder functions run, because these write into them and bind
// handlers to them. The pointers returned belong to components of the scene's objects, so the
// caller must not delete them.
LevelScreens BuildLevelScreens() {
    LevelScreens screens;
    Canvas* hudCanvas = ScreenCanvas("HUDCanvas", kHudSortingOrder);
    GameObject* hudObject = hudCanvas->gameObject();
    screens.hud = hudObject->AddComponent<UIManager_HUD>();
    screens.inventory = hudObject->AddComponent<UIManager_Inventory>();
    screens.shop = hudObject->AddComponent<UIManager_Shop>();
    BuildDisplay(*screens.hud, hudCanvas->transform());
    BuildInventoryBar(*screens.inventory, hudCanvas->transform());
    BuildContextButtons(*screens.hud, *screens.shop, hudCanvas->transform());
    BuildPlacementButtons(*screens.hud);

    Canvas* windowCanvas = ScreenCanvas("WindowCanvas", kWindowSortingOrder);
    screens.popUp = windowCanvas->gameObject()->AddComponent<UIManager_PopUp>();
    // Lives on an object of its own, apart from both canvases, and must exist before BuildWindows,
    // which subscribes to its events.
    screens.dailyReward = GameObject::Create("DailyReward")->AddComponent<DailyReward>();
    BuildRewardQuestion(*screens.hud, windowCanvas->transform());
    BuildWindows(*screens.popUp, *screens.dailyReward, windowCanvas->transform());
    return screens;
}

}  // namespace lodestar
