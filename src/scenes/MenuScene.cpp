/*
 * Lays out the main menu and connects its controls to their handlers. BuildMenuScene puts
 * UIManager_MainMenu and UIManager_Language on the canvas and passes them to the window builders,
 * which subscribe button events and store the finished windows in the managers' fields. The
 * windows are switched off once built, while the managers sit on the canvas and so are not
 * switched off with them. One language table supplies both the flags on the menu and the rows of
 * the language window.
 */
#include "game/MainMenuCharacterSkin.h"
#include "game/UIManager_Language.h"
#include "game/UIManager_MainMenu.h"
#include "game/UIManager_MainMenuPopUp.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LanguageChoice.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/PlaySfx.h"
#include "scenes/FrontEndWidgets.h"
#include "scenes/PersistentObjects.h"

#include <array>
#include <string>

namespace lodestar {
namespace {

using W = FrontEndWidgets;

const Vector2 kCentre(0.5f, 0.5f);

// The miner on the left of the backdrop, in the saved skin.
void BuildMenuCharacter() {
    GameObject* miner = W::Miner(-13.0f);
    miner->name = "MenuCharacter";
    auto* skin = miner->AddComponent<MainMenuCharacterSkin>();
    skin->characterMesh = miner->GetComponent<SpriteRenderer>();
    // Find's result is used at once, so the object from W::Miner must have a child named Backpack
    // with a sprite renderer.
    skin->backpackMesh = miner->transform()->Find("Backpack")->gameObject()->GetComponent<SpriteRenderer>();
    // Each skin adds one entry to all three lists, a null one for the accessory, so an index means
    // the same skin in each.
    for (const std::string& name : ArtLibrary::Skins()) {
        skin->characterSkins.push_back(ArtLibrary::Find("miner/" + name + "/idle0"));
        skin->characterSkinsBackpack.push_back(ArtLibrary::Find("menu/backpack/" + name));
        // The skins' own looks are in their pictures: no accessory is needed.
        skin->characterSkinAccessories.emplace_back(nullptr);
    }
}

// Builds the window for choosing one of three games. A slot button reports the start and end of a
// press as well as the click, because the hint below promises that holding a slot erases it.
void BuildSlotWindow(Transform* canvas, UIManager_MainMenu* menu) {
    GameObject* window = W::Window("NewGameWindow", canvas, Vector2(600, 540));
    Transform* w = window->transform();
    Text* title = W::Label("Title", w, kCentre, Vector2(0, 215), Vector2(540, 60), 38.0f, "Main Menu/CHOOSE A GAME");
    title->color = W::kGold;
    // Pointers to the menu's three label fields let the loop fill them by number. Slots count from
    // 1 and the array from 0, hence slot - 1 below.
    Ref<Text>* labels[3] = {&menu->newGameSlot1Text, &menu->newGameSlot2Text, &menu->newGameSlot3Text};
    for (int slot = 1; slot <= 3; ++slot) {
        // Rows are 90 apart: slots 1, 2 and 3 sit at y 130, 40 and -50.
        Button* button = W::TextButton("Slot" + std::to_string(slot) + "Button", w, kCentre,
                                       Vector2(0, 220 - 90 * slot), Vector2(440, 76), "Main Menu/EMPTY", 32.0f);
        *labels[slot - 1] = button->transform()->Find("Label")->gameObject()->GetComponent<Text>();
        // The slot number is captured by value, so each button keeps its own; a reference would
        // outlive the loop variable.
        button->onClick.Subscribe(*menu, [menu, slot] { menu->OnClick_NewGame(slot); });
        button->onPointerDown.Subscribe(*menu,
                                        [menu, slot](const PointerEventData&) { menu->OnButtonDown_Slot(slot); });
        button->onPointerUp.Subscribe(*menu, [menu](const PointerEventData&) { menu->OnButtonUp_Slot(); });
        button->onPointerExit.Subscribe(*menu, [menu](const PointerEventData&) { menu->OnPointerExit_Slot(); });
    }
    W::Label("Hint", w, kCentre, Vector2(0, -128), Vector2(540, 56), 20.0f, "Main Menu/HOLD TO ERASE");
    W::TextButton("BackButton", w, kCentre, Vector2(0, -215), Vector2(220, 60), "Main Menu/BACK")
        ->onClick.Subscribe(*menu, [menu] { menu->OnClick_BackButton(); });
    window->SetActive(false);
    menu->newGameWindow = window;
}

// Asks before a game is erased. Both buttons just call the menu, so what follows either answer is
// decided there.
void BuildEraseWarning(Transform* canvas, UIManager_MainMenu* menu) {
    GameObject* window = W::Window("NewGameWarningWindow", canvas, Vector2(640, 320));
    Transform* w = window->transform();
    W::Label("Text", w, kCentre, Vector2(0, 50), Vector2(560, 150), 30.0f, "Main Menu/ERASE WARNING");
    Button* ok = W::TextButton("OKButton", w, kCentre, Vector2(-140, -100), Vector2(240, 64), "Main Menu/ERASE");
    ok->GetComponent<Image>()->color = Color(1.0f, 0.55f, 0.5f, 1.0f);
    ok->onClick.Subscribe(*menu, [menu] { menu->OnClick_NewGameWarningOK(); });
    W::TextButton("CancelButton", w, kCentre, Vector2(140, -100), Vector2(240, 64), "Main Menu/CANCEL")
        ->onClick.Subscribe(*menu, [menu] { menu->OnClick_NewGameWarningCancel(); });
    window->SetActive(false);
    menu->newGameWarningWindow = window;
}

struct LanguageLook {
    Language language;
    const char* flag;
    // Each language is offered under its own name.
    const char* name;
};
// The order must match the flags array in BuildMenuScene, which is filled by the same index: entry
// 1 is German and goes to GermanButton. One more language needs a larger array size here and
// another field pointer there.
const std::array<LanguageLook, 5> kLanguages = {{{Language::English, "flag/english", "ENGLISH"},
                                                 {Language::German, "flag/german", "DEUTSCH"},
                                                 {Language::Italian, "flag/italian", "ITALIANO"},
                                                 {Language::Spanish, "flag/spanish", "ESPAÑOL"},
                                                 {Language::French, "flag/french", "FRANÇAIS"}}};

// The language window: one control per language, marked while it is the current one.
void BuildLanguageWindow(Transform* canvas, UIManager_Language* language) {
    GameObject* window = W::Window("LanguageMenu", canvas, Vector2(520, 600));
    Transform* w = window->transform();
    W::Label("Title", w, kCentre, Vector2(0, 245), Vector2(460, 60), 38.0f, "Main Menu/LANGUAGE")->color = W::kGold;
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        const LanguageLook& look = kLanguages[i];
        const std::string name = Localization::LanguageName(look.language);
        // Rows are 78 apart: the five buttons sit at y 165, 87, 9, -69 and -147, above the back
        // button at -250.
        Button* button = W::TextButton(name, w, kCentre, Vector2(0, 165 - 78.0f * i), Vector2(400, 66), "", 28.0f);
        Text* label = button->transform()->Find("Label")->gameObject()->GetComponent<Text>();
        // Set straight on the Text, so the name is not passed as a translation key.
        label->text = look.name;
        W::Picture("Flag", button->transform(), Vector2(0, 0.5f), Vector2(18, 0), Vector2(48, 32), look.flag);
        auto* choice = button->gameObject()->AddComponent<LanguageChoice>();
        choice->language = look.language;
        choice->mark =
            W::Picture("Mark", button->transform(), Vector2(1, 0.5f), Vector2(-18, 0), Vector2(28, 28), "hud/toggle_on")
                ->gameObject();
        // This subscription adds the sound alone; the language value is held by the LanguageChoice
        // on the same object.
        button->onClick.Subscribe(*language, [] { PlaySfx("PopUp"); });
    }
    W::TextButton("BackButton", w, kCentre, Vector2(0, -250), Vector2(220, 60), "Main Menu/BACK")
        ->onClick.Subscribe(*language, [language] {
            PlaySfx("PopUp");
            language->HideLanguageMenu();
        });
    window->SetActive(false);
    language->LanguageMenu = window;
}

// Unlike the other window builders, this one creates its manager itself. The OK button hides the
// window through that manager, which also holds the text label to be filled with the message.
void BuildPopUp(Transform* canvas) {
    GameObject* window = W::Window("PopUpWindow", canvas, Vector2(620, 300));
    Transform* w = window->transform();
    auto* popUps = canvas->gameObject()->AddComponent<UIManager_MainMenuPopUp>();
    popUps->popUpText = W::Label("Text", w, kCentre, Vector2(0, 40), Vector2(560, 160), 28.0f, "");
    W::TextButton("OKButton", w, kCentre, Vector2(0, -100), Vector2(200, 60), "Main Menu/OK")
        ->onClick.Subscribe(*popUps, [popUps] { popUps->HidePopUp(); });
    window->SetActive(false);
    popUps->popUpWindow = window;
}

// The main menu: the backdrop with the player's miner, the title, the play button and the flag of
// the current language; the slot window, the erase warning, the language window and the message
// pop-up open over it. It also holds the kept objects (PersistentObjects), for a start at the menu.
void BuildMenuScene(Scene&) {
    PersistentObjects::AddTo();
    W::Backdrop("meteor");
    BuildMenuCharacter();

    Transform* canvas = W::ScreenCanvas("MenuCanvas");
    W::Title(canvas);

    auto* menu = canvas->gameObject()->AddComponent<UIManager_MainMenu>();
    Button* play =
        W::TextButton("NewGameButton", canvas, kCentre, Vector2(0, 10), Vector2(340, 90), "Main Menu/PLAY", 44.0f);
    play->onClick.Subscribe(*menu, [menu] { menu->OnClick_NewGameButton(); });
    menu->newGameButton = play->gameObject();

    auto* language = canvas->gameObject()->AddComponent<UIManager_Language>();
    Ref<GameObject>* flags[5] = {&language->EnglishButton, &language->GermanButton, &language->ItalianButton,
                                 &language->SpanishButton, &language->FrenchButton};
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        const std::string name = Localization::LanguageName(kLanguages[i].language) + "Button";
        // All five flags take the same spot in the top right corner, so they would overlap if
        // shown together.
        Image* flag = W::Picture(name, canvas, Vector2(1, 1), Vector2(-28, -28), Vector2(96, 64), kLanguages[i].flag);
        flag->gameObject()->AddComponent<Button>()->onClick.Subscribe(*language, [language] {
            PlaySfx("PopUp");
            language->ShowLanguageMenu();
        });
        *flags[i] = flag->gameObject();
    }

    BuildSlotWindow(canvas, menu);
    BuildEraseWarning(canvas, menu);
    BuildLanguageWindow(canvas, language);
    BuildPopUp(canvas);
}

// The call runs during static initialisation; the comma expression then yields true to initialise
// the constant.
const bool registered = (SceneManager::RegisterScene("01_MenuScene", BuildMenuScene), true);

}  // namespace
}  // namespace lodestar
