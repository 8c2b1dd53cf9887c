#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/TextCache.h"

#include <string>

namespace lodestar {

class Button;
class Image;
class RectTransform;
class Text;
class TouchButton;
class Transform;

// The level screens' building blocks, in canvas units of the 1280 x 720 reference screen. Each is
// anchored at a point of its parent (0..1), placed from it and sized. Widgets and panels have their
// pivot at the anchor (a panel anchored at the top-left corner is placed by its top-left corner);
// labels, pictures and buttons are placed by their centre.
namespace HudWidgets {

RectTransform* Widget(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size);
RectTransform* Centred(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size);
// An outlined label; with a key it shows that key's text in the current language.
Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
            float fontSize, const std::string& key = "", TextAnchor alignment = TextAnchor::MiddleCenter);
Image* Picture(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
               const std::string& art);
// A nine-slice panel ("hud/panel", "hud/slot", ...).
Image* Panel(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
             const std::string& art = "hud/panel");
// A round on-screen control with an icon.
TouchButton* Control(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, float size,
                     const std::string& icon);
// A wide clickable button with a localised caption.
Button* WideButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                   const std::string& key);
// A round clickable button with an icon and a caption under it.
Button* IconButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, float size,
                   const std::string& icon, const std::string& key = "");

}  // namespace HudWidgets

}  // namespace lodestar
