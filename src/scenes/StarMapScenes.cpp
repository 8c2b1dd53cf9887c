/*
 * Builds two linked scenes in code: a galaxy map to pan, zoom and tap, and a close view of one
 * star. In the first, a generator is given the star prefab, and one touch component serves both
 * the travel button and the corner readout. The second takes its star's colour and planet count
 * from the star system manager, the only state these two builders share. Both use the same camera
 * and label helpers, and both are registered by name during static initialisation.
 */
#include "scenes/StarMapScenes.h"

#include "game/GalaxyGenerator.h"
#include "game/StarSystemInfo.h"
#include "game/StarSystemManager.h"
#include "game/StarSystemSceneManager.h"
#include "game/StarSystemTouch.h"
#include "game/intArray2D.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/services/CameraPanZoom2D.h"
#include "platform/services/CameraRig2D.h"
#include "platform/services/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GalaxyInfoLabel.h"

namespace lodestar {

namespace {

const Color kSpace(0.02f, 0.02f, 0.05f, 1.0f);
// The whole galaxy fits the view at about 55; a fresh visit shows its middle.
constexpr float kStartViewSize = 28.0f;
// A view size is half the view's height, so 55 shows 110 units from top to bottom: the 100 rows of
// cells and a margin.
constexpr float kWidestViewSize = 55.0f;

Camera* MakeStarMapCamera(float viewSize, Vector2 lookAt) {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    Camera* camera = go->AddComponent<Camera>();
    camera->backgroundColor = kSpace;
    // Half the view's height divided by the tangent of half the angle gives the distance. With a
    // 60 degree field of view, a size of 28 puts the camera about 48.5 units in front of z = 0.
    float distance = viewSize / Mathf::Tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
    go->transform()->SetPosition(Vector3(lookAt.x, lookAt.y, -distance));
    return camera;
}

Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size, float fontSize,
            TextAnchor alignment) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->Place(anchor, position, size);
    // With the pivot equal to the anchor, the position is measured between matching corners:
    // anchor (1, 1) and position (-16, -10) put the text's top right corner 16 left of and 10
    // below the canvas's.
    rt->pivot = anchor;
    Text* text = rt->gameObject()->AddComponent<Text>();
    text->fontSize = fontSize;
    text->alignment = alignment;
    text->bold = true;
    text->outline = 2.0f;
    return text;
}

// One star: white light tinted by its planets, and a circle for taps.
GameObject* BuildStarSystem() {
    GameObject* star = GameObject::Create("StarSystem");
    star->AddComponent<SpriteRenderer>()->sprite = ArtLibrary::Find("starmap/star");
    star->AddComponent<SphereCollider>()->SetRadius(0.5f);
    star->AddComponent<StarSystemInfo>();
    return star;
}

void BuildGalaxyScene(Scene&) {
    // The galaxy's cells run from -50 to 49 on both axes.
    const Vector2 middle(-0.5f, -0.5f);
    // Camera, rig and pan target start from the same middle, and camera and rig from the same
    // size, so the opening view needs no correction.
    Camera* camera = MakeStarMapCamera(kStartViewSize, middle);
    auto* rig = camera->gameObject()->AddComponent<CameraRig2D>();
    rig->viewSize = kStartViewSize;
    rig->followSmoothness = 0.2f;

    GameObject* panTarget = GameObject::Create("PanZoomTarget");
    panTarget->transform()->SetPosition(Vector3(middle.x, middle.y, 0.0f));
    auto* pan = panTarget->AddComponent<CameraPanZoom2D>();
    pan->rig = rig;
    pan->maxViewSize = kWidestViewSize;
    pan->minPosition = Vector2(-50.0f, -50.0f);
    pan->maxPosition = Vector2(49.0f, 49.0f);
    rig->AddCameraTarget(panTarget->transform());

    GameObject* generatorObject = GameObject::Create("GalaxyGenerator");
    // The grid is added before the generator, so it is already on the object when the generator
    // arrives.
    generatorObject->AddComponent<intArray2D>();
    generatorObject->AddComponent<GalaxyGenerator>()->systemPrefab = Prefab("StarSystem", BuildStarSystem);

    StarMapScenes::AddStarSystemManager();

    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    Transform* canvas = canvasObject->transform();
    Label("Title", canvas, Vector2(0, 1), Vector2(16, -10), Vector2(500, 40), 30.0f, TextAnchor::UpperLeft)->key =
        "Galaxy/TITLE";
    Label("Hint", canvas, Vector2(0, 1), Vector2(16, -50), Vector2(900, 28), 18.0f, TextAnchor::UpperLeft)->key =
        "Galaxy/HINT";
    // This label gets no key: the readout at the end of this build receives it to fill.
    Text* info = Label("SystemInfo", canvas, Vector2(1, 1), Vector2(-16, -10), Vector2(420, 64), 22.0f,
                       TextAnchor::UpperRight);

    RectTransform* travelRect = RectTransform::Create("TravelButton", canvas);
    travelRect->Place(Vector2(1, 0), Vector2(-24, 24), Vector2(220, 56));
    travelRect->pivot = Vector2(1, 0);
    Image* travelImage = travelRect->gameObject()->AddComponent<Image>();
    travelImage->sprite = ArtLibrary::Find("hud/button_wide");
    travelImage->type = ImageType::Sliced;
    Button* travel = travelRect->gameObject()->AddComponent<Button>();
    Text* travelLabel = Label("Label", travelRect->transform(), Vector2(0.5f, 0.5f), Vector2::zero(), Vector2(220, 56),
                              24.0f, TextAnchor::MiddleCenter);
    // Stretching ties the caption to the button's rectangle, so a later change of the button's
    // size needs no second edit here.
    travelLabel->rectTransform()->Stretch();
    travelLabel->key = "Galaxy/TRAVEL";

    GameObject* touchObject = GameObject::Create("StarSystemTouch");
    auto* touch = touchObject->AddComponent<StarSystemTouch>();
    touch->travelButton = travelRect->gameObject();
    travel->onClick.Subscribe(*touch, [touch]() { touch->TravelToSystem(); });
    auto* readout = touchObject->AddComponent<GalaxyInfoLabel>();
    readout->touch = touch;
    readout->label = info;
}

// The star travelled to, big in the middle, coloured by its planets as on the map.
void BuildStarSystemScene(Scene&) {
    MakeStarMapCamera(4.0f, Vector2::zero());
    GameObject::Create("StarSystemSceneManager")->AddComponent<StarSystemSceneManager>();
    // This builder adds no manager itself, so the pointer can be null when the scene is opened on
    // its own. The count is then 0, and the star takes the colour for no planets.
    StarSystemManager* manager = StarSystemManager::lm.get();
    const int planets = manager != nullptr ? static_cast<int>(manager->planetSeedList.size()) : 0;

    GameObject* star = GameObject::Create("Star");
    star->transform()->SetLocalScale(Vector3(3.0f, 3.0f, 1.0f));
    auto* sprite = star->AddComponent<SpriteRenderer>();
    sprite->sprite = ArtLibrary::Find("starmap/star");
    sprite->color = StarSystemInfo::ColorForPlanetCount(planets);

    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    Transform* canvas = canvasObject->transform();
    Label("Title", canvas, Vector2(0, 1), Vector2(16, -10), Vector2(500, 40), 30.0f, TextAnchor::UpperLeft)->key =
        "Galaxy/STAR SYSTEM";
    // Written as text, not as a key, because it joins a translated word with a number; three
    // planets give that word followed by ": 3".
    Label("Planets", canvas, Vector2(0, 1), Vector2(16, -50), Vector2(500, 28), 22.0f, TextAnchor::UpperLeft)->text =
        Localization::Get("Galaxy/PLANETS") + ": " + std::to_string(planets);
}

const bool registered = (SceneManager::RegisterScene("04_GalaxyScene", BuildGalaxyScene),
                         SceneManager::RegisterScene("05_StarSystemScene", BuildStarSystemScene), true);

}  // namespace

// Each call makes a new object. To reach the manager that was kept, read StarSystemManager::lm, as
// the star-system scene does, instead of relying on this return value.
StarSystemManager* StarMapScenes::AddStarSystemManager() {
    return GameObject::Create("StarSystemManager")->AddComponent<StarSystemManager>();
}

}  // namespace lodestar
