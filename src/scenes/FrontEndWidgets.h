#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/render/TextCache.h"

#include <string>

namespace lodestar {

class Button;
class Camera;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;

// The widgets the front-end scenes (intro, menu, level select, loading) are made of, in the game's
// look: dark panels with light rims, bold outlined text, gold titles. Positions are reference pixels
// of a 1280 x 720 screen canvas; a widget's pivot sits at its anchor.
class FrontEndWidgets {
public:
    static const Color kGold;
    static const Color kDim;

    // A screen canvas drawn over the cameras; higher orders draw over lower ones.
    static Transform* ScreenCanvas(const std::string& name, int sortingOrder = 0);
    static RectTransform* Widget(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                                 Vector2 size);
    // A label showing a localisation key (empty key: set its text).
    static Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                       float fontSize, const std::string& key, TextAnchor alignment = TextAnchor::MiddleCenter);
    static Image* Picture(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                          const std::string& art);
    // A wide button with a label; its label object is "Label".
    static Button* TextButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                              Vector2 size, const std::string& key, float fontSize = 28.0f);
    // A modal window: a full-screen shade that takes the pointers meant for what lies under it, with a
    // panel of the given size in the middle. Its widgets go straight under the returned object,
    // placed from the screen's centre.
    static GameObject* Window(const std::string& name, Transform* canvas, Vector2 panelSize);
    // A perspective camera tagged MainCamera looking at a point of the plane z = 0 from in front,
    // so that viewHeight world units fill the screen's height.
    static Camera* MainCamera(Vector2 lookAt, float viewHeight);
    // The intro's and the menu's backdrop: the world's sky and a strip of its surface under a
    // camera that shows kBackdropHeight units (32 screen pixels a tile at 720), with the rocket.
    static constexpr float kBackdropHeight = 22.5f;
    // The top of the surface, where things stand.
    static constexpr float kSurfaceY = -7.5f;
    static Camera* Backdrop(const std::string& world);
    // A world's shown name ("Level Select/METEOR" ...) and its art name ("meteor" ...), by Level_Enum.
    static std::string WorldNameKey(int level);
    static const std::string& WorldArt(int level);
    // The game's name in gold at the top of a screen canvas.
    static Text* Title(Transform* canvas);
    // The backdrop's miner with his backpack behind him, standing on the surface at x.
    static GameObject* Miner(float x);
    // A sprite of the art at a place in the world, scaled.
    static GameObject* WorldSprite(const std::string& name, const std::string& art, Vector3 position,
                                   float scale = 1.0f, int sortingOrder = 0);
};

}  // namespace lodestar
