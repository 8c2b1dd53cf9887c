/*
 * Puts together the loading screen and returns its manager, which is added to the canvas object
 * itself. AddTo first adds the kept objects, then reads the world and the tutorial flag from the
 * level manager, and from these picks the sky, the planet and the name. The loading label is made
 * last and handed to the manager through loadingText.
 */
#include "scenes/LoadingSceneScreen.h"

#include "game/LevelManager.h"
#include "game/LoadingSceneManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/services/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/FrontEndWidgets.h"
#include "scenes/PersistentObjects.h"

namespace lodestar {

namespace {
using W = FrontEndWidgets;
}  // namespace

LoadingSceneManager* LoadingSceneScreen::AddTo() {
    PersistentObjects::AddTo();
    // The world about to be played; the builder runs after the chooser has set it.
    const LevelManager* levels = LevelManager::lm.get();
    // With no level manager the screen falls back to world 0 and no tutorial.
    const int world = levels != nullptr ? static_cast<int>(levels->currentLevel) : 0;
    const bool tutorial = levels != nullptr && levels->tutorialLevel;

    Transform* canvas = W::ScreenCanvas("LoadingScreen", 50);
    auto* manager = canvas->gameObject()->AddComponent<LoadingSceneManager>();
    RectTransform* sky = RectTransform::Create("Background", canvas);
    sky->Stretch();
    sky->gameObject()->AddComponent<Image>()->sprite = ArtLibrary::Find(W::WorldArt(world) + "/skybox");
    W::Picture("Planet", canvas, Vector2(0.5f, 0.5f), Vector2(0, 60), Vector2(256, 256),
               "planet/" + W::WorldArt(world));
    // The tutorial changes just this name; the sky and planet above still follow the world.
    Text* name = W::Label("WorldName", canvas, Vector2(0.5f, 1.0f), Vector2(0, -60), Vector2(900, 90), 64.0f,
                          tutorial ? "Level Select/TUTORIAL" : W::WorldNameKey(world));
    name->color = W::kGold;
    name->outline = 4.0f;
    Text* text = W::Label("LoadingText", canvas, Vector2(0.5f, 0.0f), Vector2(0, 90), Vector2(1000, 60), 36.0f, "");
    // The dots are joined on after the lookup, so the translation key stays free of them.
    text->text = Localization::Get("Loading/GENERATING MINE") + "... ";
    manager->loadingText = text;
    return manager;
}

}  // namespace lodestar
