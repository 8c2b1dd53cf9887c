#include "scenes/TutorialBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/InventoryItem_Enum.h"
#include "player/PlaySfx.h"
#include "scenes/HudWidgets.h"
#include "ui/PointerEventTrigger.h"
#include "ui/UIManager_Tutorial.h"
#include "ui/UIToolTip.h"

#include <string>

namespace lodestar {

using namespace HudWidgets;

namespace {

// The tutorial mine's size in cells; its top-left corner is at the world's origin, rows growing down.
constexpr int kMineColumns = 44;
constexpr int kMineRows = 26;
// World-canvas units per tile.
constexpr float kUnitsPerTile = 100.0f;
// Over the display (10), under the shop (15) and the pause screen (18).
constexpr int kTipSortingOrder = 12;
constexpr int kQuestionSortingOrder = 13;

// The two places for tips, from the top of the screen: between the display's corners.
constexpr float kUpperTip = -6.0f;
constexpr float kLowerTip = -112.0f;

const Color kTipColor{0.1f, 0.12f, 0.22f, 0.85f};

using E = InventoryItem_Enum;

// One tip volume: the cells it covers and what its tips say.
struct TipVolume {
    const char* name;
    int row, column, rows, columns;
    // The joystick tip's text (the one tip when there is no tap text) and the tap tip's.
    const char* key;
    const char* tapKey;
    // Neighbouring volumes take turns at the two places for tips, so the miner standing in both
    // never reads one tip over another.
    bool upper = false;
    bool showBothControlsStartup = false;
    bool jetpackToggleSpecific = false;
    E giveItem = E::_NUM_ITEMS;
};

// The tutorial mine's road, from the respawn pad at column 3 to the rocket on the hill at column 35.
const TipVolume kVolumes[] = {
    {"WalkTip", 6, 2, 4, 3, "Tutorial/WALK", "Tutorial/WALK TAP", false, true},
    {"StoreTip", 6, 5, 4, 2, "Tutorial/STORE", nullptr, true},
    {"O2StationTip", 6, 8, 4, 2, "Tutorial/O2 STATION", nullptr, false},
    {"FuelStationTip", 6, 10, 4, 3, "Tutorial/FUEL STATION", nullptr, true},
    {"DigTip", 6, 14, 4, 8, "Tutorial/DIG", "Tutorial/DIG TAP", false},
    {"LadderTip", 10, 13, 5, 10, "Tutorial/LADDER", nullptr, true, false, false, E::Ladder},
    {"JetpackTip", 10, 25, 8, 2, "Tutorial/JETPACK", "Tutorial/JETPACK TAP", false, false, false, E::JetPack},
    {"HoverTip", 3, 23, 7, 4, "Tutorial/HOVER", "Tutorial/HOVER TAP", true, false, true},
    {"HillTip", 5, 27, 5, 4, "Tutorial/HILL", nullptr, false},
    {"LaunchTip", 2, 33, 3, 5, "Tutorial/LAUNCH", nullptr, true},
};

// Flags along the road, standing on the cell below them: where to dig, the pit, the hill's foot, the rocket.
const Vector2 kRoadFlags[] = {{17.5f, 9.0f}, {24.5f, 9.0f}, {29.5f, 9.0f}, {34.5f, 4.0f}};

// A tip: a panel with its text at the top of the screen, hidden until its volume shows it. The fog
// dims what lies in the world away from the miner, so the texts stay on the screen.
GameObject* Tip(const std::string& name, Transform* canvas, float y, const std::string& key) {
    Image* panel = Panel(name, canvas, Vector2(0.5f, 1), Vector2(0, y), Vector2(640, 100));
    panel->rectTransform()->pivot = Vector2(0.5f, 1);
    panel->color = kTipColor;
    panel->raycastTarget = false;
    Text* text = Label("Text", panel->transform(), Vector2(0.5f, 0.5f), Vector2::zero(), Vector2(610, 88), 22.0f, key);
    text->shrinkToFit = true;
    text->raycastTarget = false;
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

Transform* WorldCanvas() {
    RectTransform* root = RectTransform::Create("TutorialWorldCanvas", nullptr);
    Canvas* canvas = root->gameObject()->AddComponent<Canvas>();
    canvas->renderMode = CanvasRenderMode::WorldSpace;
    root->sizeDelta = Vector2(kMineColumns * kUnitsPerTile, kMineRows * kUnitsPerTile);
    // In front of the tiles, centred on the mine.
    root->transform()->SetPosition(Vector3(kMineColumns * 0.5f, -kMineRows * 0.5f, -0.5f));
    root->transform()->SetLocalScale(Vector3(1.0f / kUnitsPerTile, 1.0f / kUnitsPerTile, 1.0f));
    return root->transform();
}

Transform* ScreenCanvas(const std::string& name, int sortingOrder) {
    RectTransform* root = RectTransform::Create(name, nullptr);
    root->gameObject()->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return root->transform();
}

void BuildRoadFlags(Transform* worldCanvas) {
    for (const Vector2& cell : kRoadFlags) {
        // A flag a tile high on the cell's top edge, in the centred canvas's units.
        const Vector2 at((cell.x - kMineColumns * 0.5f) * kUnitsPerTile,
                         (kMineRows * 0.5f - cell.y + 0.5f) * kUnitsPerTile);
        Picture("RoadFlag", worldCanvas, Vector2(0.5f, 0.5f), at, Vector2(kUnitsPerTile, kUnitsPerTile), "hud/pennant");
    }
}

void BuildVolume(const TipVolume& v, Transform* tipCanvas) {
    GameObject* volume = GameObject::Create(std::string(v.name) + "Volume");
    volume->transform()->SetPosition(Vector3(v.column + v.columns * 0.5f, -(v.row + v.rows * 0.5f), 0.0f));
    auto* box = volume->AddComponent<BoxCollider>();
    box->SetSize(Vector3(static_cast<float>(v.columns), static_cast<float>(v.rows), 1.0f));
    box->SetIsTrigger(true);
    auto* tip = volume->AddComponent<UIToolTip>();
    // While both show at once, the tap tip stands over the other.
    const float y = v.upper ? kUpperTip : kLowerTip;
    tip->toolTip = Tip(v.name, tipCanvas, y, v.key);
    if (v.tapKey != nullptr)
        tip->tapToolTip = Tip(std::string(v.name) + "Tap", tipCanvas, v.showBothControlsStartup ? kUpperTip : y, v.tapKey);
    tip->showBothControlsStartup = v.showBothControlsStartup;
    tip->jetpackToggleSpecific = v.jetpackToggleSpecific;
    tip->giveItem = v.giveItem;
}

// An answer of the question: a pressed look on the way down, the choice on the click.
void Answer(UIManager_Tutorial& tutorial, Transform* panel, const std::string& name, float x, const std::string& key,
            void (UIManager_Tutorial::*choose)()) {
    Image* button = Panel(name, panel, Vector2(0.5f, 0), Vector2(x, 70), Vector2(240, 64), "hud/button_wide");
    Text* caption = Label("Label", button->transform(), Vector2(0.5f, 0.5f), Vector2::zero(), Vector2(224, 56), 22.0f, key);
    caption->shrinkToFit = true;
    caption->raycastTarget = false;
    auto* trigger = button->gameObject()->AddComponent<PointerEventTrigger>();
    trigger->Add(PointerEventTriggerType::PointerDown).Subscribe(tutorial, [](const PointerEventData&) { PlaySfx("PopUp"); });
    trigger->Add(PointerEventTriggerType::PointerClick)
        .Subscribe(tutorial, [&tutorial, choose](const PointerEventData&) { (tutorial.*choose)(); });
}

GameObject* BuildQuestion(UIManager_Tutorial& tutorial) {
    Transform* canvas = ScreenCanvas("TutorialQuestionCanvas", kQuestionSortingOrder);
    // Low on the screen, clear of the miner and of the tips at the top.
    Image* panel = Panel("TutorialControlsPopup", canvas, Vector2(0.5f, 0), Vector2(0, 130), Vector2(620, 220));
    Text* text = Label("Text", panel->transform(), Vector2(0.5f, 1), Vector2(0, -60), Vector2(580, 90), 24.0f,
                       "Tutorial/CONTROLS QUESTION");
    text->raycastTarget = false;
    Answer(tutorial, panel->transform(), "TapButton", -140, "Tutorial/TAP CONTROLS", &UIManager_Tutorial::ClickTapControls);
    Answer(tutorial, panel->transform(), "JoystickButton", 140, "Tutorial/JOYSTICK",
           &UIManager_Tutorial::ClickJoystickControls);
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

}  // namespace

UIManager_Tutorial* TutorialBuilder::AddTo() {
    GameObject* root = GameObject::Create("Tutorial");
    auto* tutorial = root->AddComponent<UIManager_Tutorial>();
    // The canvases and the question hang under the manager, so they go when it removes itself.
    Transform* worldCanvas = WorldCanvas();
    Transform* screenCanvas = ScreenCanvas("TutorialGUICanvas", kTipSortingOrder);
    tutorial->tutWorldSpaceCanvas = worldCanvas->gameObject();
    tutorial->tutGUICanvas = screenCanvas->gameObject();
    tutorial->tutControlsPopup = BuildQuestion(*tutorial);
    for (Transform* canvas : {worldCanvas, screenCanvas, tutorial->tutControlsPopup->transform()->parent()})
        canvas->SetParent(root->transform(), true);
    BuildRoadFlags(worldCanvas);
    for (const TipVolume& volume : kVolumes) BuildVolume(volume, screenCanvas);
    return tutorial;
}

}  // namespace lodestar
