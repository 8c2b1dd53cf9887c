#include "game/UIIntroScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SplashScreen.h"
#include "platform/ui/Text.h"
#include "scenes/FrontEndWidgets.h"
#include "scenes/PersistentObjects.h"

namespace lodestar {
namespace {

using W = FrontEndWidgets;

// The start-up card: the lodestar and the name on black, fading into the intro.
void BuildSplash() {
    Transform* canvas = W::ScreenCanvas("SplashCanvas", 100);
    RectTransform* card = RectTransform::Create("Card", canvas);
    card->Stretch();
    card->gameObject()->AddComponent<Image>()->color = Color(0.02f, 0.02f, 0.05f, 1.0f);
    W::Picture("Logo", canvas, Vector2(0.5f, 0.5f), Vector2(0, 60), Vector2(192, 192), "menu/logo");
    Text* name = W::Label("Name", canvas, Vector2(0.5f, 0.5f), Vector2(0, -100), Vector2(800, 90), 64.0f, "");
    name->text = "LODESTAR";
    name->color = W::kGold;
    canvas->gameObject()->AddComponent<SplashScreen>()->duration = 1.5f;
}

// The first scene: it holds the objects kept across scenes (PersistentObjects), shows the world and
// the title while the menu loads, and takes a tap anywhere to go on.
void BuildIntroScene(Scene&) {
    PersistentObjects::AddTo();
    W::Backdrop("meteor");
    W::Miner(-13.0f);

    Transform* canvas = W::ScreenCanvas("IntroCanvas");
    W::Title(canvas);
    W::Picture("Logo", canvas, Vector2(0.5f, 1.0f), Vector2(0, -230), Vector2(144, 144), "menu/logo");
    W::Label("Hint", canvas, Vector2(0.5f, 0.0f), Vector2(0, 150), Vector2(900, 50), 30.0f, "Intro/TAP TO CONTINUE");

    auto* intro = GameObject::Create("UIIntroScene")->AddComponent<UIIntroScene>();
    // The whole screen is the button; it draws nothing.
    RectTransform* tap = RectTransform::Create("TapButton", canvas);
    tap->Stretch();
    tap->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0);
    tap->gameObject()->AddComponent<Button>()->onClick.Subscribe(*intro, [intro] { intro->OnScreenTap(); });

    BuildSplash();
}

const bool registered = (SceneManager::RegisterScene("00_IntroScene", BuildIntroScene), true);

}  // namespace
}  // namespace lodestar
