#include "game/CameraLevelSelect.h"
#include "game/LevelSelectCollider.h"
#include "game/ScaleAnimation.h"
#include "game/UIManager_LevelSelect.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/FrontEndWidgets.h"
#include "scenes/PersistentObjects.h"

#include <array>
#include <string>

namespace lodestar {
namespace {

using W = FrontEndWidgets;

const Vector2 kCentre(0.5f, 0.5f);
// The camera stands 10 units in front of the markers, where its centring looks, and sees about 11.5
// units of height and 20 of width there: four worlds at a time.
constexpr float kCameraDistance = 10.0f;
constexpr float kLevelSpacing = 5.0f;
// Planets sit a little above the middle, their menu below them.
constexpr float kPlanetY = 0.9f;
constexpr float kMenuY = -2.8f;
constexpr float kMarkerHalfHeight = 2.5f;
constexpr float kPlanetScale = 0.8f;
constexpr float kHighlightScale = 1.05f;
// World canvases: 100 canvas units a world unit.
constexpr float kMenuScale = 0.01f;

// Each world's mine button and its handler.
struct WorldLook {
    Level_Enum level;
    void (UIManager_LevelSelect::*choose)();
};
const std::array<WorldLook, 6> kWorlds = {{
    {Meteor, &UIManager_LevelSelect::OnClick_MeteorButton},
    {Moon, &UIManager_LevelSelect::OnClick_MoonButton},
    {Star, &UIManager_LevelSelect::OnClick_StarButton},
    {Ice, &UIManager_LevelSelect::OnClick_IceButton},
    {Cheese, &UIManager_LevelSelect::OnClick_CheeseButton},
    {Mars, &UIManager_LevelSelect::OnClick_MarsButton},
}};

// One world: its planet (the marker the camera's ray finds), the pennant of a cleared world, and
// the menu under it with the world's name and the mine button, locked while the world is closed.
void BuildMarker(const WorldLook& world, float x, UIManager_LevelSelect* screen) {
    // Objects are named after the world: "MeteorMarker", "MeteorMenu/MineButton".
    const std::string name = Level_EnumName(world.level);
    // The marker's box fills its share of the row, so the centre ray always finds a world and the
    // camera settles on the nearest; the planet in it grows and shrinks.
    GameObject* marker = GameObject::Create(name + "Marker");
    marker->transform()->SetPosition(Vector3(x, kPlanetY, 0.0f));
    marker->AddComponent<BoxCollider>()->SetSize(Vector3(kLevelSpacing, 2.0f * kMarkerHalfHeight, 1.0f));
    auto* collider = marker->AddComponent<LevelSelectCollider>();
    collider->level = world.level;
    GameObject* planet =
        W::WorldSprite("Planet", "planet/" + W::WorldArt(world.level), Vector3(x, kPlanetY, 0.0f), kPlanetScale);
    planet->transform()->SetParent(marker->transform(), true);
    auto* animation = planet->AddComponent<ScaleAnimation>();
    animation->clips = {{"ScaleUp", Vector3(kHighlightScale, kHighlightScale, 1.0f)},
                        {"ScaleDown", Vector3(kPlanetScale, kPlanetScale, 1.0f)}};
    GameObject* flag = W::WorldSprite("Flag", "hud/pennant", Vector3(x + 0.9f, kPlanetY + 1.1f, -0.1f), 2.0f, 1);
    flag->transform()->SetParent(planet->transform(), true);
    collider->Flag = flag;

    RectTransform* menuRect = RectTransform::Create(name + "Menu", nullptr);
    menuRect->sizeDelta = Vector2(460, 230);
    GameObject* menuObject = menuRect->gameObject();
    menuObject->AddComponent<Canvas>()->renderMode = CanvasRenderMode::WorldSpace;
    menuObject->transform()->SetPosition(Vector3(x, kMenuY, 0.0f));
    menuObject->transform()->SetLocalScale(Vector3(kMenuScale, kMenuScale, 1.0f));
    Transform* menu = menuObject->transform();
    Text* title = W::Label("Name", menu, Vector2(0.5f, 1.0f), Vector2(0, -10), Vector2(460, 80), 64.0f,
                           W::WorldNameKey(world.level));
    title->color = W::kGold;
    title->outline = 4.0f;
    Button* mine = W::TextButton("MineButton", menu, Vector2(0.5f, 0.0f), Vector2(0, 20), Vector2(380, 100),
                                 "Level Select/ENTER MINE", 44.0f);
    mine->onClick.Subscribe(*screen, [screen, choose = world.choose] { (screen->*choose)(); });
    collider->MineButton = mine;
    GameObject* lock =
        W::Widget("LockImage", mine->transform(), kCentre, Vector2::zero(), Vector2(388, 108))->gameObject();
    lock->AddComponent<Image>()->color = Color(0.07f, 0.07f, 0.12f, 1.0f);
    W::Picture("Lock", lock->transform(), Vector2(0, 0.5f), Vector2(40, 0), Vector2(64, 64), "hud/lock");
    W::Label("Text", lock->transform(), Vector2(0, 0.5f), Vector2(120, 0), Vector2(250, 80), 40.0f,
             "Level Select/LOCKED", TextAnchor::MiddleLeft);
    collider->LockImage = lock;
    menuObject->SetActive(false);
    collider->Menu = menuObject;
}

// The level select: the six worlds in a row along x, Meteor at the camera's scene position, with a
// swiping camera that centres the nearest; back, tutorial and the two pop-ups on the screen canvas.
// It also holds the kept objects (PersistentObjects), for a start at the level select.
void BuildLevelSelectScene(Scene&) {
    PersistentObjects::AddTo();
    RenderSettings::SetSkybox(ArtLibrary::Find("menu/space"));
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Camera>()->clearFlags = CameraClearFlags::Skybox;
    cameraObject->transform()->SetPosition(Vector3(0.0f, 0.0f, -kCameraDistance));
    auto* swipe = cameraObject->AddComponent<CameraLevelSelect>();
    swipe->numLevels = _NUM_LEVELS;
    swipe->levelSpacing = kLevelSpacing;
    // A drag moves the row about as far as the finger goes.
    swipe->zScale = -0.0016f;

    Transform* canvas = W::ScreenCanvas("LevelSelectCanvas");
    auto* screen = canvas->gameObject()->AddComponent<UIManager_LevelSelect>();
    screen->camLevelSel = swipe;
    for (size_t i = 0; i < kWorlds.size(); ++i) BuildMarker(kWorlds[i], kLevelSpacing * static_cast<float>(i), screen);

    Text* title =
        W::Label("Title", canvas, Vector2(0.5f, 1.0f), Vector2(0, -24), Vector2(800, 70), 48.0f, "Level Select/TITLE");
    title->color = W::kGold;
    title->outline = 3.0f;
    W::Label("Hint", canvas, Vector2(0.5f, 0.0f), Vector2(0, 16), Vector2(900, 40), 22.0f, "Level Select/SWIPE");
    W::TextButton("BackButton", canvas, Vector2(0, 1), Vector2(20, -20), Vector2(200, 64), "Level Select/BACK")
        ->onClick.Subscribe(*screen, [screen] { screen->OnClick_BackButton(); });
    Button* tutorial = W::TextButton("TutorialButton", canvas, Vector2(1, 1), Vector2(-20, -20), Vector2(240, 64),
                                     "Level Select/TUTORIAL");
    tutorial->onClick.Subscribe(*screen, [screen] { screen->OnClick_TutorialButton(); });
    screen->tutorialButton = tutorial->gameObject();

    GameObject* offer = W::Window("TutorialPopUp", canvas, Vector2(640, 320));
    W::Label("Text", offer->transform(), kCentre, Vector2(0, 50), Vector2(560, 150), 30.0f,
             "Level Select/TUTORIAL OFFER");
    W::TextButton("YesButton", offer->transform(), kCentre, Vector2(-140, -100), Vector2(240, 64), "Level Select/YES")
        ->onClick.Subscribe(*screen, [screen] { screen->OnClick_TutorialButton(); });
    W::TextButton("NoButton", offer->transform(), kCentre, Vector2(140, -100), Vector2(240, 64), "Level Select/NO")
        ->onClick.Subscribe(*screen, [screen] { screen->OnClick_TutorialPopUp_NO(); });
    offer->SetActive(false);
    screen->tutorialPopUp = offer;

    GameObject* newMine = W::Window("NewMinePopUp", canvas, Vector2(760, 340));
    Transform* n = newMine->transform();
    W::Label("Text", n, kCentre, Vector2(0, 60), Vector2(680, 150), 30.0f, "Level Select/NEW MINE OFFER");
    W::TextButton("NewButton", n, kCentre, Vector2(-240, -100), Vector2(220, 64), "Level Select/NEW")
        ->onClick.Subscribe(*screen, [screen] { screen->OnClick_NewMinePopUp_New(); });
    W::TextButton("ContinueButton", n, kCentre, Vector2(0, -100), Vector2(220, 64), "Level Select/CONTINUE")
        ->onClick.Subscribe(*screen, [screen] { screen->OnClick_NewMinePopUp_Continue(); });
    W::TextButton("CloseButton", n, kCentre, Vector2(240, -100), Vector2(220, 64), "Level Select/CLOSE")
        ->onClick.Subscribe(*screen, [screen] { screen->OnClick_NewMinePopUp_Close(); });
    newMine->SetActive(false);
    screen->newMinePopUp = newMine;
}

const bool registered = (SceneManager::RegisterScene("LevelSelectScene", BuildLevelSelectScene), true);

}  // namespace
}  // namespace lodestar
