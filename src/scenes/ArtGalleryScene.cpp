/*
 * Builds a scene in code that shows pictures in two stacked views, a tile diorama above and a
 * catalogue below, with a sample HUD laid out on a canvas. Small helpers each make one object and
 * return its component for the caller to refine; BuildHud combines them, and BuildArtGallery sets
 * up the cameras, layers and figures before calling it. The director made there links the parts:
 * it is handed the three layers, the floating text and the world label, and the two wide buttons
 * call it. A static initialiser registers the builder under its scene name.
 */
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteParticles.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/services/FloatingText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchButton.h"
#include "scenes/ArtGalleryCatalogue.h"
#include "scenes/ArtGalleryDirector.h"
#include "scenes/ArtGalleryLayer.h"

#include <string>

namespace lodestar {
namespace {

// The diorama's camera sees the top 64% of the screen at 32 pixels a tile (twice the art's size);
// the catalogue's camera the bottom 36% at 16 pixels a unit (the art's own size).
constexpr float kDioramaShare = 0.64f, kCatalogueShare = 0.36f;
// Used by both camera masks and by the catalogue object: one camera leaves this layer out, the
// other draws nothing else.
constexpr int kCatalogueLayer = 5;

Camera* MakeCamera(const std::string& name, Vector3 lookAt, float viewHeight, Rect rect) {
    GameObject* go = GameObject::Create(name);
    Camera* cam = go->AddComponent<Camera>();
    cam->rect = rect;
    float distance = viewHeight * 0.5f / Mathf::Tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
    go->transform()->SetPosition(Vector3(lookAt.x, lookAt.y, lookAt.z - distance));
    return cam;
}

// Inside this unnamed namespace the function hides the Sprite type, which has to be written
// lodestar::Sprite here.
GameObject* Sprite(const std::string& name, const std::string& key, Vector3 position, bool flipX = false) {
    GameObject* go = GameObject::Create(name);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = ArtLibrary::Find(key);
    sr->flipX = flipX;
    go->transform()->SetPosition(position);
    return go;
}

// Every HUD element below the canvas gets its rectangle here. Callers that want another pivot set
// it on the result; (0, 1) stands for the top left corner.
RectTransform* Widget(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->Place(anchor, position, size);
    return rt;
}

// Sets only the look. The caller fills in the words afterwards, either as a key or as literal
// text.
Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size, float fontSize,
            TextAnchor alignment) {
    RectTransform* rt = Widget(name, parent, anchor, position, size);
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->fontSize = fontSize;
    t->alignment = alignment;
    t->bold = true;
    t->outline = 2.0f;
    return t;
}

Image* Picture(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size, const std::string& key) {
    Image* img = Widget(name, parent, anchor, position, size)->gameObject()->AddComponent<Image>();
    img->sprite = ArtLibrary::Find(key);
    return img;
}

Button* WideButton(const std::string& name, Transform* parent, Vector2 position, Vector2 size, const std::string& key) {
    Image* img = Picture(name, parent, Vector2(0, 1), position, size, "hud/button_wide");
    img->type = ImageType::Sliced;
    Button* b = img->gameObject()->AddComponent<Button>();
    Text* t = Label("Label", img->transform(), Vector2(0.5f, 0.5f), Vector2::zero(), size, 20.0f, TextAnchor::MiddleCenter);
    // Stretching ties the label to the button's rectangle, so the size and anchor passed just
    // above are only starting values.
    t->rectTransform()->Stretch();
    t->key = key;
    return b;
}

// Builds an icon with a bar to its right. The bar is a nest of three: the frame, an inset area,
// and the fill that serves as the scrollbar's handle. Positions count from the top right corner of
// the parent, so callers pass a negative x.
Scrollbar* Gauge(const std::string& name, Transform* parent, Vector2 position, const std::string& icon, Color fill, float size) {
    Picture(name + "Icon", parent, Vector2(1, 1), position, Vector2(32, 32), icon);
    Image* frame = Picture(name, parent, Vector2(1, 1), position + Vector2(36, 6), Vector2(180, 20), "hud/bar_frame");
    frame->type = ImageType::Sliced;
    frame->rectTransform()->pivot = Vector2(0, 1);
    RectTransform* area = Widget("Area", frame->transform(), Vector2(0, 0), Vector2::zero(), Vector2::zero());
    area->Stretch();
    // Relative to the stretched size, -8 leaves a margin of 4 on each side: a 180 by 20 frame has
    // 172 by 12 for the fill.
    area->sizeDelta = Vector2(-8, -8);
    Image* handle = Picture("Fill", area->transform(), Vector2(0, 0), Vector2::zero(), Vector2::zero(), "hud/bar_fill");
    handle->color = fill;
    Scrollbar* bar = frame->gameObject()->AddComponent<Scrollbar>();
    bar->handleRect = handle->rectTransform();
    // The fill was created with zero size; its length comes from this share, so 0.72 stands for a
    // bar 72% full.
    bar->SetSize(size);
    return bar;
}

TouchButton* Control(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, float size, const std::string& icon) {
    TouchButton* b = Widget(name, parent, anchor, position, Vector2(size, size))->gameObject()->AddComponent<TouchButton>();
    b->sprite = ArtLibrary::Find("hud/button");
    b->pressedSprite = ArtLibrary::Find("hud/button_pressed");
    b->icon = ArtLibrary::Find(icon);
    return b;
}

// Lays out the whole overlay and connects it to the director, which must therefore exist already.
// The gauges and counters hold fixed sample values; only the world label and the two wide buttons
// are tied to the director.
void BuildHud(ArtGalleryDirector* director) {
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    Transform* canvas = canvasObject->transform();
    Text* title = Label("Title", canvas, Vector2(0, 1), Vector2(16, -8), Vector2(640, 40), 30.0f, TextAnchor::UpperLeft);
    title->rectTransform()->pivot = Vector2(0, 1);
    title->key = "Gallery/TITLE";
    title->shadow = true;
    Text* world = Label("WorldName", canvas, Vector2(0, 1), Vector2(16, -46), Vector2(400, 30), 22.0f, TextAnchor::UpperLeft);
    world->rectTransform()->pivot = Vector2(0, 1);
    world->color = Color(1.0f, 0.85f, 0.45f, 1.0f);
    // The label gets no words here; the director holds it from now on.
    director->worldLabel = world;
    Button* next = WideButton("NextWorldButton", canvas, Vector2(16, -84), Vector2(230, 48), "Gallery/NEXT WORLD");
    next->GetComponent<RectTransform>()->pivot = Vector2(0, 1);
    // The lambda keeps a plain pointer, so the subscription must not outlive the director, which
    // is also passed as the subscriber.
    next->onClick.Subscribe(*director, [director]() { director->NextWorld(); });
    Button* language = WideButton("LanguageButton", canvas, Vector2(258, -84), Vector2(180, 48), "Gallery/LANGUAGE");
    language->GetComponent<RectTransform>()->pivot = Vector2(0, 1);
    language->onClick.Subscribe(*director, [director]() { director->NextLanguage(); });

    // Gauges and counters, top right.
    Gauge("O2Bar", canvas, Vector2(-560, -14), "hud/gauge_o2", Color(0.35f, 0.78f, 1.0f, 1.0f), 0.72f);
    Gauge("FuelBar", canvas, Vector2(-560, -52), "hud/gauge_fuel", Color(1.0f, 0.55f, 0.2f, 1.0f), 0.4f);
    Picture("BackpackIcon", canvas, Vector2(1, 1), Vector2(-320, -14), Vector2(32, 32), "hud/backpack");
    Text* load = Label("BackpackText", canvas, Vector2(1, 1), Vector2(-280, -14), Vector2(100, 32), 22.0f, TextAnchor::MiddleLeft);
    load->rectTransform()->pivot = Vector2(0, 0.5f);
    // Literal text, unlike the title and the wide buttons, which are given a key.
    load->text = "7/15";
    Picture("CashIcon", canvas, Vector2(1, 1), Vector2(-320, -52), Vector2(32, 32), "hud/cash");
    Text* cash = Label("MoneyText", canvas, Vector2(1, 1), Vector2(-280, -52), Vector2(100, 32), 22.0f, TextAnchor::MiddleLeft);
    cash->rectTransform()->pivot = Vector2(0, 0.5f);
    cash->text = "1250";
    Control("PauseButton", canvas, Vector2(1, 1), Vector2(-40, -40), 56.0f, "hud/pause");
    Control("MapButton", canvas, Vector2(1, 1), Vector2(-108, -40), 56.0f, "hud/map");

    // Controls along the bottom of the diorama.
    float bottom = kCatalogueShare;
    // Anchoring at 0.36 of the canvas height puts the origin of these controls on the line between
    // the two views, so their y offsets count upwards from the diorama's lower edge.
    RectTransform* stick = Widget("MovementJoystick", canvas, Vector2(0, bottom), Vector2(100, 92), Vector2(150, 150));
    Joystick* js = stick->gameObject()->AddComponent<Joystick>();
    js->baseSprite = ArtLibrary::Find("hud/joystick_base");
    js->knobSprite = ArtLibrary::Find("hud/joystick_knob");
    js->color = Color(1, 1, 1, 0.8f);
    Control("MineButton", canvas, Vector2(1, bottom), Vector2(-70, 70), 96.0f, "hud/mine");
    Control("JumpButton", canvas, Vector2(1, bottom), Vector2(-180, 60), 80.0f, "hud/jump");
    Control("JetpackButton", canvas, Vector2(1, bottom), Vector2(-80, 176), 80.0f, "hud/jetpack");
    const char* slots[6] = {"icon/ladder", "icon/support", "icon/bridge", "icon/dynamite", "icon/teleporter", "icon/elevator"};
    const char* counts[6] = {"10", "5", "3", "2", "1", "12"};
    // The slots are 70 apart and 64 wide, which leaves gaps of 6. Their x runs -175, -105, -35,
    // 35, 105, 175, evenly about the middle; another slot count needs a new start value as well as
    // longer slots and counts arrays.
    for (int i = 0; i < 6; ++i) {
        Image* slot = Picture("Slot" + std::to_string(i), canvas, Vector2(0.5f, bottom), Vector2(-175.0f + i * 70.0f, 44), Vector2(64, 64),
                              i == 0 ? "hud/slot_selected" : "hud/slot");
        slot->type = ImageType::Sliced;
        Picture("Icon", slot->transform(), Vector2(0.5f, 0.5f), Vector2(0, 4), Vector2(40, 40), slots[i]);
        Text* n = Label("Count", slot->transform(), Vector2(1, 0), Vector2(-4, 2), Vector2(40, 20), 16.0f, TextAnchor::LowerRight);
        n->rectTransform()->pivot = Vector2(1, 0);
        n->text = counts[i];
    }
}

// At a screen height of 720 the diorama gets 460.8 pixels, which is 14.4 units at 32 pixels each.
// Centring the view at y = -7.2 puts its top edge at y = 0, so the last 0.6 of the fifteenth row
// lies below the view. x = 20 is the middle of the 40 columns.
void BuildArtGallery(Scene&) {
    // The diorama: 40 x 15 cells with the top-left corner at the origin.
    Camera* main = MakeCamera("Main Camera", Vector3(20.0f, -720.0f * kDioramaShare / 32.0f * 0.5f, 0.0f),
                              720.0f * kDioramaShare / 32.0f, Rect(0, kCatalogueShare, 1, kDioramaShare));
    main->gameObject()->tag = "MainCamera";
    main->clearFlags = CameraClearFlags::Skybox;
    // All bits but the catalogue's, so new objects on other layers show up in the diorama without
    // a change here.
    main->cullingMask = ~(1 << kCatalogueLayer);

    // Depth and sorting order must agree: the camera stands at negative z, so a smaller z is
    // nearer and goes with a higher order.
    auto layer = [](const std::string& name, float z, int order) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(Vector3(0, 0, z));
        auto* l = go->AddComponent<ArtGalleryLayer>();
        l->sortingOrder = order;
        return l;
    };
    GameObject* director = GameObject::Create("Gallery");
    auto* d = director->AddComponent<ArtGalleryDirector>();
    d->back = layer("BackgroundTileSystem", 0.5f, 0);
    d->mine = layer("MineTileSystem", 0.0f, 1);
    d->items = layer("SupportTileSystem", -0.1f, 2);

    // People and things in the diorama; cell (r, c) has its centre at (c + 0.5, -r - 0.5).
    auto at = [](float c, float r) { return Vector3(c + 0.5f, -r - 1.0f, -0.3f); };
    // The helper gives the middle of a cell's bottom edge, half a cell below its centre, so
    // figures are placed by the floor: column 13.8, row 10 becomes (14.3, -11). Fractions of a
    // column shift a figure sideways.
    Sprite("Miner", "miner/default/swing1", at(13.8f, 10));
    Sprite("Climber", "miner/robot/climb0", at(9, 8));
    Sprite("Pirate", "miner/pirate/idle0", at(4.6f, 5));
    Sprite("Ninja", "miner/ninja/walk1", at(13, 5), true);
    Sprite("Zombie", "miner/zombie/walk3", at(19.6f, 5));
    Sprite("Alien", "miner/alien/idle1", at(24.4f, 5), true);
    Sprite("Digger", "miner/defaultfemale/swing2", at(29, 11));
    // From here the positions are written out in full. Their z values keep the car (-0.2) behind
    // the pickups (-0.25), those behind the people (-0.3), and the dust (-0.35) in front.
    Sprite("ElevatorCar", "item/elevator_car", Vector3(6.5f, -9.5f, -0.2f));
    Sprite("GoldPickup", "pickup/gold", Vector3(11.6f, -10.6f, -0.25f));
    Sprite("DiamondPickup", "pickup/diamond", Vector3(16.3f, -10.6f, -0.25f));
    Sprite("BoxPickup", "pickup/box", Vector3(29.9f, -11.6f, -0.25f));
    Sprite("Dynamite", "item/dynamite", Vector3(17.5f, -10.62f, -0.25f));
    Sprite("Prospector", "item/prospector", Vector3(22.9f, -8.4f, -0.25f));
    GameObject* dust = GameObject::Create("PickaxeDust");
    dust->transform()->SetPosition(Vector3(15.7f, -10.5f, -0.35f));
    auto* particles = dust->AddComponent<SpriteParticles>();
    particles->sprite = ArtLibrary::Find("fx/dust");
    particles->loop = true;
    particles->rate = 10.0f;
    particles->burstCount = 6;
    particles->direction = 150.0f;
    particles->spread = 80.0f;
    particles->speedMin = 0.8f;
    particles->speedMax = 2.2f;
    GameObject* floating = GameObject::Create("FloatingText");
    // Repeats the miner's cell and adds 0.2 upwards. The text is not a child of the miner, so
    // moving one means editing both.
    floating->transform()->SetPosition(at(13.8f, 10) + Vector3(0, 0.2f, 0));
    d->floatingText = floating->AddComponent<FloatingText>();

    // The catalogue of every picture, far from the diorama and seen by its own camera only.
    GameObject* catalogue = GameObject::Create("Catalogue");
    catalogue->layer = kCatalogueLayer;
    catalogue->transform()->SetPosition(Vector3(1000.5f, -0.5f, 0.0f));
    catalogue->AddComponent<ArtGalleryCatalogue>()->width = 79.0f;
    float catalogueHeight = 720.0f * kCatalogueShare / 16.0f;
    // The catalogue view is 259.2 / 16 = 16.2 units high, and its centre at -8.1 again puts the
    // top edge at y = 0. On a 16:9 screen it is 80 units wide, from x = 1000 to 1080, well clear
    // of the diorama's 0 to 40.
    Camera* shelf = MakeCamera("Catalogue Camera", Vector3(1040.0f, -catalogueHeight * 0.5f, 0.0f), catalogueHeight,
                               Rect(0, 0, 1, kCatalogueShare));
    shelf->cullingMask = 1 << kCatalogueLayer;
    shelf->backgroundColor = Color(0.1f, 0.11f, 0.15f, 1.0f);
    shelf->depth = 1.0f;

    BuildHud(d);
}

// The comma expression makes the call during static initialisation and then yields true; the
// variable exists only to give the call a place to run. The scene itself is not built at this
// point, since only the function is handed over.
const bool registered = (SceneManager::RegisterScene("ArtGallery", BuildArtGallery), true);

}  // namespace
}  // namespace lodestar
