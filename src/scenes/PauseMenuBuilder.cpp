#include "scenes/PauseMenuBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TouchButton.h"
#include "scenes/HudWidgets.h"
#include "ui/UIManager_HUD.h"
#include "ui/UIManager_PauseMenu.h"

#include <string>

namespace lodestar {

using namespace HudWidgets;

namespace {

// Over the display (10) and the shop (15), under the pop-ups (20).
constexpr int kPauseSortingOrder = 18;
const Color kDim{0.0f, 0.0f, 0.0f, 0.6f};

using Menu = UIManager_PauseMenu;

// A window: a dimmed screen that takes the pointers, with a panel in the middle. The screen opens and
// closes; the panel carries the name the buttons' paths start with.
Transform* Window(const std::string& name, Transform* canvas, Vector2 size, Ref<GameObject>& shown) {
    RectTransform* screen = Widget(name + "Screen", canvas, Vector2(0.5f, 0.5f), Vector2::zero(), Vector2::zero());
    screen->Stretch();
    screen->gameObject()->AddComponent<Image>()->color = kDim;
    Image* panel = Panel(name, screen->transform(), Vector2(0.5f, 0.5f), Vector2::zero(), size);
    screen->gameObject()->SetActive(false);
    shown = screen->gameObject();
    return panel->transform();
}

Button* MenuButton(Menu& menu, const std::string& name, Transform* panel, float y, const std::string& key,
                   void (Menu::*handler)()) {
    Button* button = WideButton(name, panel, Vector2(0.5f, 1), Vector2(0, y), Vector2(340, 56), key);
    button->onClick.Subscribe(menu, [&menu, handler] { (menu.*handler)(); });
    return button;
}

// A switch with its caption to the left: the off look underneath, the on look as its graphic.
Toggle* Switch(const std::string& name, Transform* panel, float y, const std::string& key) {
    Text* caption = Label(name + "Label", panel, Vector2(0.5f, 1), Vector2(-60, y), Vector2(380, 44), 24.0f, key,
                          TextAnchor::MiddleLeft);
    caption->wrap = false;
    caption->shrinkToFit = true;
    caption->raycastTarget = false;
    Image* off = Picture(name, panel, Vector2(0.5f, 1), Vector2(190, y), Vector2(84, 44), "hud/toggle_off");
    off->raycastTarget = true;
    Image* on = Picture("On", off->transform(), Vector2(0.5f, 0.5f), Vector2::zero(), Vector2(84, 44), "hud/toggle_on");
    on->raycastTarget = false;
    Toggle* toggle = off->gameObject()->AddComponent<Toggle>();
    toggle->graphic = on;
    return toggle;
}

void BuildPauseWindow(Menu& menu, Transform* canvas) {
    Transform* panel = Window("PauseWindow", canvas, Vector2(440, 420), menu.pauseWindow);
    Label("Title", panel, Vector2(0.5f, 1), Vector2(0, -44), Vector2(400, 50), 34.0f, "Pause/PAUSED")->raycastTarget =
        false;
    MenuButton(menu, "ResumeButton", panel, -120, "Pause/RESUME", &Menu::HidePauseMenu);
    MenuButton(menu, "OptionsButton", panel, -190, "Pause/OPTIONS", &Menu::ShowOptionsMenu);
    MenuButton(menu, "ContactButton", panel, -260, "Pause/CONTACT", &Menu::OnClick_Contact);
    MenuButton(menu, "QuitButton", panel, -330, "Pause/QUIT", &Menu::QuitButtonPressed);

    // The game-service buttons under the window; they come and go with the pause screen itself.
    const char* const names[3] = {"AchievementsButton", "LeaderboardButton", "GameServicesButton"};
    const char* const keys[3] = {"Pause/ACHIEVEMENTS", "Pause/LEADERBOARDS", "Pause/GAME SERVICES"};
    Ref<GameObject>* fields[3] = {&menu.achievementsButton, &menu.leaderboardButton, &menu.googleButton};
    for (int i = 0; i < 3; ++i) {
        Button* button = WideButton(names[i], canvas, Vector2(0.5f, 0.5f), Vector2((i - 1) * 250.0f, -262),
                                    Vector2(230, 50), keys[i]);
        button->gameObject()->SetActive(false);
        *fields[i] = button->gameObject();
    }
}

void BuildOptionsWindow(Menu& menu, Transform* canvas) {
    Transform* panel = Window("OptionsWindow", canvas, Vector2(600, 470), menu.optionsWindow);
    Label("Title", panel, Vector2(0.5f, 1), Vector2(0, -44), Vector2(560, 50), 34.0f, "Pause/OPTIONS")->raycastTarget =
        false;
    menu.optionsMuteSFXToggle = Switch("MuteSFXToggle", panel, -120, "Options/MUTE SOUND EFFECTS");
    menu.optionsMuteSFXToggle->onValueChanged.Subscribe(menu, [&menu](bool on) { menu.Options_SFX_Toggle(on); });
    menu.controlsToggle = Switch("ControlsToggle", panel, -186, "Options/TAP CONTROLS");
    menu.controlsToggle->onValueChanged.Subscribe(menu, [&menu](bool on) { menu.Options_Controls_Toggle(on); });
    MenuButton(menu, "SendSaveFilesButton", panel, -262, "Options/SEND SAVE FILES", &Menu::SendEmailWithAttachements);
    Text* status = Label("MailStatus", panel, Vector2(0.5f, 1), Vector2(0, -362), Vector2(560, 64), 16.0f);
    status->raycastTarget = false;
    status->shrinkToFit = true;
    menu.mailStatusText = status;
    MenuButton(menu, "BackButton", panel, -406, "Game/CLOSE", &Menu::HideOptionsMenu);
}

void BuildWarningWindow(Menu& menu, Transform* canvas) {
    Transform* panel = Window("WarningWindow", canvas, Vector2(560, 300), menu.warningWindow);
    Text* text = Label("Text", panel, Vector2(0.5f, 1), Vector2(0, -90), Vector2(500, 120), 24.0f, "Pause/QUIT WARNING");
    text->raycastTarget = false;
    Button* yes = WideButton("YesButton", panel, Vector2(0.5f, 0), Vector2(-120, 56), Vector2(200, 56), "Game/YES");
    yes->onClick.Subscribe(menu, [&menu] { menu.QuitButton_YES_Pressed(); });
    Button* no = WideButton("NoButton", panel, Vector2(0.5f, 0), Vector2(120, 56), Vector2(200, 56), "Game/NO");
    no->onClick.Subscribe(menu, [&menu] { menu.QuitButton_NO_Pressed(); });
}

}  // namespace

UIManager_PauseMenu* PauseMenuBuilder::AddTo(UIManager_HUD& hud) {
    RectTransform* root = RectTransform::Create("PauseCanvas", nullptr);
    Canvas* canvas = root->gameObject()->AddComponent<Canvas>();
    canvas->sortingOrder = kPauseSortingOrder;
    auto* menu = root->gameObject()->AddComponent<UIManager_PauseMenu>();
    BuildPauseWindow(*menu, root->transform());
    BuildOptionsWindow(*menu, root->transform());
    BuildWarningWindow(*menu, root->transform());

    menu->pauseImage1 = hud.PauseButtonImg1;
    menu->pauseImage2 = hud.PauseButtonImg2;
    if (hud.PauseButton) hud.PauseButton->onDown.Subscribe(*menu, [menu] { menu->ShowPauseMenu(); });
    return menu;
}

}  // namespace lodestar
