/*
 * Builds a canvas of windows in code and wires it to two components on the canvas object: one for
 * the pause, options and quit windows, one for the game-service windows. Each window builder makes
 * its window hidden, stores its screen in a component's field and subscribes the buttons to
 * component methods, so showing and hiding is left to those methods. The components have to exist
 * before the builders run, since these write into their fields and capture them by reference. The
 * display's pause button is tied in last.
 */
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
#include "ui/UIManager_GameServices.h"
#include "ui/UIManager_HUD.h"
#include "ui/UIManager_PauseMenu.h"

#include <string>

namespace lodestar {

using namespace HudWidgets;

namespace {

// Over the display (10) and the shop (15), under the pop-ups (20).
constexpr int kPauseSortingOrder = 18;
const Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
const Color kGold{1.0f, 0.82f, 0.3f, 1.0f};

using Menu = UIManager_PauseMenu;
using Services = UIManager_GameServices;

// A window: a dimmed screen that takes the pointers, with a panel in the middle. The screen opens and
// closes; the panel carries the name the buttons' paths start with.
Transform* Window(const std::string& name, Transform* canvas, Vector2 size, Ref<GameObject>& shown) {
    RectTransform* screen = Widget(name + "Screen", canvas, Vector2(0.5f, 0.5f), Vector2::zero(), Vector2::zero());
    screen->Stretch();
    screen->gameObject()->AddComponent<Image>()->color = kDim;
    Image* panel = Panel(name, screen->transform(), Vector2(0.5f, 0.5f), Vector2::zero(), size);
    // The panel is a child of the screen, so this one switch hides the window with everything the
    // callers add to it afterwards.
    screen->gameObject()->SetActive(false);
    // The caller's field gets the screen, not the panel: toggling the panel alone would leave the
    // dimming up and the pointers blocked.
    shown = screen->gameObject();
    return panel->transform();
}

Button* MenuButton(Menu& menu, const std::string& name, Transform* panel, float y, const std::string& key,
                   void (Menu::*handler)()) {
    // The anchor is the middle of the panel's top edge, so y is negative and grows more so further
    // down the window.
    Button* button = WideButton(name, panel, Vector2(0.5f, 1), Vector2(0, y), Vector2(340, 56), key);
    // The handler is captured by value because it is a parameter and gone once this function
    // returns; the menu is captured by reference and must still exist when the button is clicked.
    button->onClick.Subscribe(menu, [&menu, handler] { (menu.*handler)(); });
    return button;
}

// A switch with its caption to the left: the off look underneath, the on look as its graphic.
Toggle* Switch(const std::string& name, Transform* panel, float y, const std::string& key) {
    // The caption spans -60 - 190 = -250 to -60 + 190 = 130 across the panel, and the switch
    // starts at 190 - 42 = 148, which leaves 18 units between them.
    Text* caption = Label(name + "Label", panel, Vector2(0.5f, 1), Vector2(-60, y), Vector2(380, 44), 24.0f, key,
                          TextAnchor::MiddleLeft);
    caption->wrap = false;
    caption->shrinkToFit = true;
    caption->raycastTarget = false;
    Image* off = Picture(name, panel, Vector2(0.5f, 1), Vector2(190, y), Vector2(84, 44), "hud/toggle_off");
    // The toggle sits on this picture's object, so this is the part that takes the pointer; the
    // caption and the on picture over it let it through.
    off->raycastTarget = true;
    Image* on = Picture("On", off->transform(), Vector2(0.5f, 0.5f), Vector2::zero(), Vector2(84, 44), "hud/toggle_on");
    on->raycastTarget = false;
    Toggle* toggle = off->gameObject()->AddComponent<Toggle>();
    // The on picture has the same size and centre as the off one, so it covers it while shown.
    toggle->graphic = on;
    return toggle;
}

void BuildPauseWindow(Menu& menu, Transform* canvas) {
    Transform* panel = Window("PauseWindow", canvas, Vector2(440, 420), menu.pauseWindow);
    Label("Title", panel, Vector2(0.5f, 1), Vector2(0, -44), Vector2(400, 50), 34.0f, "Pause/PAUSED")->raycastTarget =
        false;
    // Rows are 70 apart and the buttons 56 tall, which leaves 14 units between neighbours.
    MenuButton(menu, "ResumeButton", panel, -120, "Pause/RESUME", &Menu::HidePauseMenu);
    MenuButton(menu, "OptionsButton", panel, -190, "Pause/OPTIONS", &Menu::ShowOptionsMenu);
    MenuButton(menu, "ContactButton", panel, -260, "Pause/CONTACT", &Menu::OnClick_Contact);
    MenuButton(menu, "QuitButton", panel, -330, "Pause/QUIT", &Menu::QuitButtonPressed);
}

// The game-service buttons under the pause window; they come and go with the pause screen itself.
void BuildServiceButtons(Menu& menu, Services& services, Transform* canvas) {
    // Pointers to members let one loop fill a different menu field and call a different service
    // method for each button.
    struct ServiceButton {
        const char* name;
        const char* key;
        Ref<GameObject> Menu::*field;
        void (Services::*handler)();
    };
    const ServiceButton buttons[3] = {
        {"AchievementsButton", "Pause/ACHIEVEMENTS", &Menu::achievementsButton, &Services::ShowAchievements},
        {"LeaderboardButton", "Pause/LEADERBOARDS", &Menu::leaderboardButton, &Services::ShowLeaderboards},
        {"GameServicesButton", "Pause/GAME SERVICES", &Menu::googleButton, &Services::ShowProfile},
    };
    for (int i = 0; i < 3; ++i) {
        // The index gives x of -250, 0 and 250; at 230 wide the buttons stand 20 apart. The pause
        // panel reaches 210 below the centre and these begin at 262 - 25 = 237, so they clear it.
        Button* button = WideButton(buttons[i].name, canvas, Vector2(0.5f, 0.5f), Vector2((i - 1) * 250.0f, -262),
                                    Vector2(230, 50), buttons[i].key);
        // The handler is copied into the callback because the table is local to this function; a
        // reference to its entry would dangle by the first click.
        button->onClick.Subscribe(services, [&services, handler = buttons[i].handler] { (services.*handler)(); });
        // These hang on the canvas and not in the pause window, so hiding that window doesn't hide
        // them: each is switched off here and handed to the menu to be shown separately.
        button->gameObject()->SetActive(false);
        menu.*buttons[i].field = button->gameObject();
    }
}

// A one-line text placed by its centre from the middle of its parent.
Text* RowLabel(const std::string& name, Transform* parent, Vector2 position, float width, float fontSize,
               const std::string& key, TextAnchor alignment) {
    Text* text = Label(name, parent, Vector2(0.5f, 0.5f), position, Vector2(width, 34), fontSize, key, alignment);
    // With wrapping off, a long text has to shrink to stay within the given width.
    text->wrap = false;
    text->shrinkToFit = true;
    return text;
}

// Along the bottom of the window's panel.
void CloseButton(Services& services, Transform* panel) {
    // Anchored to the bottom edge, so the same offset suits panels of different heights.
    Button* close = WideButton("CloseButton", panel, Vector2(0.5f, 0), Vector2(0, 22), Vector2(220, 50), "Game/CLOSE");
    // One handler serves all the service windows, so the button doesn't say which window it
    // belongs to.
    close->onClick.Subscribe(services, [&services] { services.HideGameServicesWindow(); });
}

// One row per achievement, named by its id: the lock or pennant, its name and how to earn it, its state.
void BuildAchievementsWindow(Services& services, Transform* canvas) {
    Transform* panel = Window("AchievementsWindow", canvas, Vector2(840, 580), services.achievementsWindow);
    Label("Title", panel, Vector2(0.5f, 1), Vector2(0, -40), Vector2(760, 50), 32.0f, "Pause/ACHIEVEMENTS");
    // Icons and states are stored under the achievement's own index, so entry i of both arrays
    // must stay matched to kAchievements[i]. The panel doesn't grow with the table: each further
    // row takes another 38 of its 580 units.
    for (size_t i = 0; i < Services::kAchievements.size(); ++i) {
        const Services::Achievement& achievement = Services::kAchievements[i];
        const float y = -92.0f - 38.0f * static_cast<float>(i);
        RectTransform* row = Centred(achievement.id, panel, Vector2(0.5f, 1), Vector2(0, y), Vector2(800, 36));
        Transform* t = row->transform();
        // Across the row the icon ends at -366, the name runs from -355 to 205 and the state from
        // 220 to 400, the row's right edge.
        services.achievementIcons[i] =
            Picture("Icon", t, Vector2(0.5f, 0.5f), Vector2(-380, 0), Vector2(28, 28), "hud/lock");
        RowLabel("Name", t, Vector2(-75, 0), 560, 18.0f, achievement.key, TextAnchor::MiddleLeft);
        // The row starts with the locked text to match the lock picture; both are kept so the
        // component can change them.
        services.achievementStates[i] =
            RowLabel("State", t, Vector2(310, 0), 180, 18.0f, "Services/LOCKED", TextAnchor::MiddleRight);
    }
    CloseButton(services, panel);
}

// One row per leaderboard, named by its id: its name and the player's best.
void BuildLeaderboardWindow(Services& services, Transform* canvas) {
    Transform* panel = Window("LeaderboardWindow", canvas, Vector2(640, 340), services.leaderboardWindow);
    Label("Title", panel, Vector2(0.5f, 1), Vector2(0, -40), Vector2(560, 50), 32.0f, "Pause/LEADERBOARDS");
    // Scores go by the board's index in kLeaderboards, as with the achievements. Rows are 52 apart
    // and 40 tall.
    for (size_t i = 0; i < Services::kLeaderboards.size(); ++i) {
        const Services::Leaderboard& board = Services::kLeaderboards[i];
        const float y = -108.0f - 52.0f * static_cast<float>(i);
        RectTransform* row = Centred(board.id, panel, Vector2(0.5f, 1), Vector2(0, y), Vector2(600, 40));
        Transform* t = row->transform();
        // The name's box ends at -110 + 180 = 70, just where the score's begins at 180 - 110 = 70,
        // so widening either makes them overlap.
        RowLabel("Name", t, Vector2(-110, 0), 360, 22.0f, board.key, TextAnchor::MiddleLeft);
        services.leaderboardScores[i] =
            RowLabel("Score", t, Vector2(180, 0), 220, 22.0f, "Services/NO SCORE", TextAnchor::MiddleRight);
    }
    CloseButton(services, panel);
}

// The player behind the offline service: no account, what the device keeps, and how much of it.
void BuildProfileWindow(Services& services, Transform* canvas) {
    Transform* panel = Window("ProfileWindow", canvas, Vector2(640, 370), services.profileWindow);
    Label("Title", panel, Vector2(0.5f, 1), Vector2(0, -40), Vector2(560, 50), 32.0f, "Pause/GAME SERVICES");
    Label("State", panel, Vector2(0.5f, 1), Vector2(0, -100), Vector2(560, 40), 24.0f, "Services/OFFLINE")->color =
        kGold;
    Label("Note", panel, Vector2(0.5f, 1), Vector2(0, -156), Vector2(560, 60), 17.0f, "Services/PROFILE NOTE");
    const char* const captions[2] = {"Services/ACHIEVEMENTS UNLOCKED", "Services/LEADERBOARDS WITH A SCORE"};
    // Addresses of the component's own fields, so that the loop below fills them directly. The
    // three arrays are read by the same index and must keep the same order.
    Ref<Text>* values[2] = {&services.profileAchievements, &services.profileScores};
    const char* const names[2] = {"AchievementsUnlocked", "LeaderboardsScored"};
    for (int i = 0; i < 2; ++i) {
        const float y = -222.0f - 42.0f * static_cast<float>(i);
        RectTransform* row = Centred(names[i], panel, Vector2(0.5f, 1), Vector2(0, y), Vector2(600, 40));
        RowLabel("Caption", row->transform(), Vector2(-70, 0), 420, 20.0f, captions[i], TextAnchor::MiddleLeft);
        *values[i] = RowLabel("Value", row->transform(), Vector2(210, 0), 140, 20.0f, "", TextAnchor::MiddleRight);
    }
    CloseButton(services, panel);
}

void BuildOptionsWindow(Menu& menu, Transform* canvas) {
    Transform* panel = Window("OptionsWindow", canvas, Vector2(600, 470), menu.optionsWindow);
    Label("Title", panel, Vector2(0.5f, 1), Vector2(0, -44), Vector2(560, 50), 34.0f, "Pause/OPTIONS")->raycastTarget =
        false;
    // The toggle is stored in the menu first, and the subscription then goes through that field.
    menu.optionsMuteSFXToggle = Switch("MuteSFXToggle", panel, -120, "Options/MUTE SOUND EFFECTS");
    menu.optionsMuteSFXToggle->onValueChanged.Subscribe(menu, [&menu](bool on) { menu.Options_SFX_Toggle(on); });
    menu.controlsToggle = Switch("ControlsToggle", panel, -186, "Options/TAP CONTROLS");
    menu.controlsToggle->onValueChanged.Subscribe(menu, [&menu](bool on) { menu.Options_Controls_Toggle(on); });
    MenuButton(menu, "SendSaveFilesButton", panel, -262, "Options/SEND SAVE FILES", &Menu::SendEmailWithAttachements);
    // The status line has no text key here. It is kept in the menu, and shrinks if a message is
    // too long for its 560 by 64 box.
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
    // Not made with MenuButton, which anchors to the top and is 340 wide: two of those wouldn't
    // fit side by side in this 560 panel. At 200 wide and 120 either side of the middle, these
    // leave 40 between them.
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
    // Both components sit on the canvas object and not on a window, so hiding a window never
    // switches them off.
    auto* menu = root->gameObject()->AddComponent<UIManager_PauseMenu>();
    auto* services = root->gameObject()->AddComponent<UIManager_GameServices>();
    // The services need the menu as well, so the link is made before their windows are built.
    services->pauseMenu = menu;
    BuildPauseWindow(*menu, root->transform());
    BuildServiceButtons(*menu, *services, root->transform());
    BuildAchievementsWindow(*services, root->transform());
    BuildLeaderboardWindow(*services, root->transform());
    BuildProfileWindow(*services, root->transform());
    BuildOptionsWindow(*menu, root->transform());
    BuildWarningWindow(*menu, root->transform());

    // These two pictures come from the display's canvas; the builders above don't fill these
    // fields.
    menu->pauseImage1 = hud.PauseButtonImg1;
    menu->pauseImage2 = hud.PauseButtonImg2;
    // Opens on the press, not on a completed click. A display without a pause button is allowed:
    // the menu is still built, but the caller has to open it. The pointer is captured by value
    // because the local variable ends with this function.
    if (hud.PauseButton) hud.PauseButton->onDown.Subscribe(*menu, [menu] { menu->ShowPauseMenu(); });
    return menu;
}

}  // namespace lodestar
