#pragma once

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/render/Renderable.h"

#include <string>
#include <vector>

namespace lodestar {

class Camera;
class Transform;

// Short messages that rise and fade over a point of the world: over this object (the player's
// display) or over an object a message follows (FloatingTextFollower). Texts arrive localised.
class FloatingText : public Renderable {
public:
    Ref<Camera> referenceCamera;  // none: the main camera
    Vector3 offset{0.0f, 1.2f, 0.0f};  // world units above the anchor
    float fontSize = 22.0f;  // pixels at 720 lines, scaled with the screen
    Color color{1.0f, 0.95f, 0.7f, 1.0f};
    float riseSpeed = 40.0f;  // pixels per second at 720 lines
    float duration = 1.6f;
    float fadeTime = 0.5f;
    float lineSpacing = 24.0f;

    FloatingText() { sortingOrder = 1000; }

    void PushText(const std::string& text);
    void PushText(const std::string& text, Color tint);
    // The message rides above follow (while it exists) instead of above this object.
    void PushText(const std::string& text, Color tint, Transform* follow);
    int messageCount() const { return static_cast<int>(messages_.size()); }
    std::vector<std::string> messages() const;

    void Update() override;
    void Draw(RenderContext& ctx) override;

private:
    struct Message {
        std::string text;
        Color tint;
        Ref<Transform> follow;
        bool following = false;
        Vector3 lastAnchor;
        float age = 0.0f;
        float lift = 0.0f;  // pixels at 720 lines
    };
    std::vector<Message> messages_;
};

}  // namespace lodestar
