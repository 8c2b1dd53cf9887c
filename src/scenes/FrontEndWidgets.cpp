/*
 * Makes the parts of front-end scenes: widgets on a canvas and sprites in the world. Label and
 * Picture rest on Widget, and TextButton and Window on Picture, so a change in a lower helper
 * shows in those above it. Backdrop sets the skybox and camera and lays the ground that Miner is
 * placed on, both measuring from the same surface height.
 */
#include "scenes/FrontEndWidgets.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <cctype>
#include <vector>

namespace lodestar {

const Color FrontEndWidgets::kGold(1.0f, 0.84f, 0.32f, 1.0f);
// At 0.72 alpha the shade lets 28 percent of what lies behind it through.
const Color FrontEndWidgets::kDim(0.02f, 0.02f, 0.06f, 0.72f);

Transform* FrontEndWidgets::ScreenCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return go->transform();
}

RectTransform* FrontEndWidgets::Widget(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                                       Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->Place(anchor, position, size);
    return rt;
}

Text* FrontEndWidgets::Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                             float fontSize, const std::string& key, TextAnchor alignment) {
    Text* text = Widget(name, parent, anchor, position, size)->gameObject()->AddComponent<Text>();
    text->fontSize = fontSize;
    text->alignment = alignment;
    text->bold = true;
    text->outline = 2.0f;
    text->key = key;
    return text;
}

Image* FrontEndWidgets::Picture(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                                Vector2 size, const std::string& art) {
    Image* image = Widget(name, parent, anchor, position, size)->gameObject()->AddComponent<Image>();
    image->sprite = ArtLibrary::Find(art);
    return image;
}

Button* FrontEndWidgets::TextButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                                    Vector2 size, const std::string& key, float fontSize) {
    Image* image = Picture(name, parent, anchor, position, size, "hud/button_wide");
    image->type = ImageType::Sliced;
    Button* button = image->gameObject()->AddComponent<Button>();
    Text* label = Label("Label", image->transform(), Vector2(0.5f, 0.5f), Vector2::zero(), size, fontSize, key);
    label->rectTransform()->Stretch();
    // Once stretched, the label takes its size from the button plus this delta: a button 200 wide
    // leaves 184 for the text, 8 free at either end.
    label->rectTransform()->sizeDelta = Vector2(-16.0f, 0.0f);
    return button;
}

// Siblings draw in the order they are made: backing, then panel, then whatever the caller adds.
// The backing is 8 smaller each way, 4 a side, so it stays inside the panel's outline.
GameObject* FrontEndWidgets::Window(const std::string& name, Transform* canvas, Vector2 panelSize) {
    RectTransform* shade = RectTransform::Create(name, canvas);
    shade->Stretch();
    shade->gameObject()->AddComponent<Image>()->color = kDim;
    // The panel's own fill lets a little through; what lies under a window should not show.
    Widget("Backing", shade->transform(), Vector2(0.5f, 0.5f), Vector2::zero(), panelSize - Vector2(8, 8))
        ->gameObject()
        ->AddComponent<Image>()
        ->color = Color(0.1f, 0.11f, 0.18f, 1.0f);
    Image* panel = Picture("Panel", shade->transform(), Vector2(0.5f, 0.5f), Vector2::zero(), panelSize, "hud/panel");
    panel->type = ImageType::Sliced;
    panel->slicedScale = 3.0f;
    return shade->gameObject();
}

Camera* FrontEndWidgets::MainCamera(Vector2 lookAt, float viewHeight) {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    Camera* camera = go->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::Skybox;
    // Half the view height over the tangent of half the field of view: 22.5 units at 60 degrees
    // would need 11.25 / 0.577, about 19.5. Changing the field of view afterwards changes the
    // height shown.
    const float distance = viewHeight * 0.5f / Mathf::Tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
    go->transform()->SetPosition(Vector3(lookAt.x, lookAt.y, -distance));
    return camera;
}

GameObject* FrontEndWidgets::WorldSprite(const std::string& name, const std::string& art, Vector3 position, float scale,
                                         int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->sprite = ArtLibrary::Find(art);
    sprite->sortingOrder = sortingOrder;
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale(Vector3(scale, scale, 1.0f));
    return go;
}

Camera* FrontEndWidgets::Backdrop(const std::string& world) {
    RenderSettings::SetSkybox(ArtLibrary::Find(world + "/skybox"));
    Camera* camera = MainCamera(Vector2::zero(), kBackdropHeight);
    GameObject* ground = GameObject::Create("Ground");
    const char* rows[4] = {"ground_surface#0", "ground0#0", "ground0#0", "ground1#0"};
    // Tiles are centred on their positions, so row 0 at -8 has its top on the surface at -7.5, and
    // row 3 ends at -11.5, just below the view's lower edge at -11.25. The 64 columns span -32 to
    // 32, wider than the 40 units a 16:9 screen shows.
    for (int row = 0; row < 4; ++row)
        for (int column = -32; column < 32; ++column) {
            GameObject* tile = WorldSprite(fmt::format("Tile{}_{}", row, column), world + "/" + rows[row],
                                           Vector3(column + 0.5f, kSurfaceY - 0.5f - row, 0.0f));
            tile->transform()->SetParent(ground->transform(), true);
        }
    // The rocket's picture stands half a tile below its pivot.
    constexpr float kRocketScale = 3.0f;
    // At scale 3 the half tile becomes 1.5, so the pivot goes to -6 for the picture to stand at
    // -7.5.
    WorldSprite("Rocket", "item/rocket", Vector3(13.0f, kSurfaceY + 0.5f * kRocketScale, -0.1f), kRocketScale);
    return camera;
}

std::string FrontEndWidgets::WorldNameKey(int level) {
    std::string key = "Level Select/" + WorldArt(level);
    // Starts after the slash, so only the world's name is raised and the "Level Select" part keeps
    // its case.
    for (size_t i = key.find('/') + 1; i < key.size(); ++i) key[i] = static_cast<char>(std::toupper(key[i]));
    return key;
}

const std::string& FrontEndWidgets::WorldArt(int level) {
    const std::vector<std::string>& worlds = ArtLibrary::Worlds();
    // A level outside the list falls back to the first world: with 4 worlds, both -1 and 4 give
    // entry 0. An empty list makes at() throw.
    return worlds.at(level >= 0 && level < static_cast<int>(worlds.size()) ? static_cast<size_t>(level) : 0);
}

Text* FrontEndWidgets::Title(Transform* canvas) {
    Text* title = Label("Title", canvas, Vector2(0.5f, 1.0f), Vector2(0, -90), Vector2(1000, 120), 96.0f, "");
    title->text = "LODESTAR";
    title->color = kGold;
    title->outline = 4.0f;
    title->shadow = true;
    return title;
}

GameObject* FrontEndWidgets::Miner(float x) {
    // Four times the art's size: the hero of the backdrop.
    constexpr float kScale = 4.0f;
    const Vector3 feet(x, kSurfaceY, -0.2f);
    // Miner and backpack share one position, so sorting order 1 against 0 is what puts the miner
    // in front.
    GameObject* miner = WorldSprite("Miner", "miner/default/idle0", feet, kScale, 1);
    GameObject* backpack = WorldSprite("Backpack", "menu/backpack/default", feet, kScale);
    // Keeps the world placement: both are already at scale 4, and a plain local parenting would
    // make the backpack 16 times the art's size.
    backpack->transform()->SetParent(miner->transform(), true);
    return miner;
}

}  // namespace lodestar
