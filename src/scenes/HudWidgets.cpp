/*
 * Builds HUD elements in layers, each helper creating its object under the given parent and
 * returning the component the caller goes on to set up. Widget creates and places the bare
 * rectangle, and Centred moves its pivot to the middle. Label, Picture, Control and IconButton
 * start from Centred, while Panel starts from Widget, so WideButton, built on Panel, is placed by
 * the panel's pivot. Sprites come from ArtLibrary by name.
 */
#include "scenes/HudWidgets.h"

#include "platform/core/GameObject.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchButton.h"

namespace lodestar::HudWidgets {

RectTransform* Widget(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->Place(anchor, position, size);
    return rect;
}

RectTransform* Centred(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform* rect = Widget(name, parent, anchor, position, size);
    // Set after Place, so position now means the centre: a 64-unit square at (-48, -48) from a
    // top-right anchor spans 16 to 80 units in from both edges.
    rect->pivot = Vector2(0.5f, 0.5f);
    return rect;
}

Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
            float fontSize, const std::string& key, TextAnchor alignment) {
    Text* text = Centred(name, parent, anchor, position, size)->gameObject()->AddComponent<Text>();
    text->key = key;
    text->fontSize = fontSize;
    text->alignment = alignment;
    text->bold = true;
    text->outline = 2.0f;
    return text;
}

Image* Picture(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
               const std::string& art) {
    Image* image = Centred(name, parent, anchor, position, size)->gameObject()->AddComponent<Image>();
    image->sprite = ArtLibrary::Find(art);
    // The art keeps its proportions inside the given size instead of being stretched to fill it.
    image->preserveAspect = true;
    // Pictures let the pointer through, so an icon laid over a button does not take its presses.
    image->raycastTarget = false;
    return image;
}

Image* Panel(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
             const std::string& art) {
    Image* image = Widget(name, parent, anchor, position, size)->gameObject()->AddComponent<Image>();
    image->sprite = ArtLibrary::Find(art);
    // Slicing keeps the corners at their own size, so one picture serves panels of different
    // sizes.
    image->type = ImageType::Sliced;
    return image;
}

TouchButton* Control(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, float size,
                     const std::string& icon) {
    TouchButton* button = Centred(name, parent, anchor, position, Vector2(size, size))->gameObject()->AddComponent<TouchButton>();
    button->sprite = ArtLibrary::Find("hud/button");
    button->pressedSprite = ArtLibrary::Find("hud/button_pressed");
    // With an empty name the button keeps its default icon and no art is looked up.
    if (!icon.empty()) button->icon = ArtLibrary::Find(icon);
    return button;
}

Button* WideButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                   const std::string& key) {
    Image* face = Panel(name, parent, anchor, position, size, "hud/button_wide");
    Button* button = face->gameObject()->AddComponent<Button>();
    Text* caption = Label("Label", face->transform(), Vector2(0.5f, 0.5f), Vector2::zero(), size, 22.0f, key);
    // Stretching ties the caption to the face, so it follows if the button is resized later.
    caption->rectTransform()->Stretch();
    // The caption covers the whole face and would otherwise catch the pointer in front of it.
    caption->raycastTarget = false;
    return button;
}

Button* IconButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, float size,
                   const std::string& icon, const std::string& key) {
    RectTransform* rect = Centred(name, parent, anchor, position, Vector2(size, size));
    Image* face = rect->gameObject()->AddComponent<Image>();
    face->sprite = ArtLibrary::Find("hud/button");
    Button* button = rect->gameObject()->AddComponent<Button>();
    // The icon takes 60% of the face: 60 units on a button of 100.
    Picture("Icon", rect->transform(), Vector2(0.5f, 0.5f), Vector2::zero(), Vector2(size * 0.6f, size * 0.6f), icon);
    if (!key.empty()) {
        Text* caption = Label("Label", rect->transform(), Vector2(0.5f, 0.0f), Vector2(0.0f, -2.0f),
                              Vector2(size + 60.0f, 22.0f), 16.0f, key);
        // Hung by its top edge, the caption starts 2 units below the button; with the centre pivot
        // from Label, half its height would overlap the face.
        caption->rectTransform()->pivot = Vector2(0.5f, 1.0f);
    }
    return button;
}

}  // namespace lodestar::HudWidgets
