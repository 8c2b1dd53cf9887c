/*
 * Keeps a list of timed messages and draws them as outlined text over a world point. A push lifts
 * the older messages with the same anchor and appends the new one; Update then ages and lifts each
 * entry and drops the expired ones, and Draw turns age into opacity and lift into a screen offset.
 */
#include "platform/services/FloatingText.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"

#include <cmath>

namespace lodestar {

void FloatingText::PushText(const std::string& text) { PushText(text, color, nullptr); }
void FloatingText::PushText(const std::string& text, Color tint) { PushText(text, tint, nullptr); }

void FloatingText::PushText(const std::string& text, Color tint, Transform* follow) {
    // Messages close behind each other stack: the older ones move up a line.
    for (Message& m : messages_)
        if (m.follow.get() == follow && m.lift < lineSpacing * (static_cast<float>(messages_.size()) + 1.0f))
            m.lift += lineSpacing;
    Message m;
    m.text = text;
    m.tint = tint;
    m.follow = follow;
    // Remembered apart from the reference, so Draw can tell a message whose object is gone from
    // one that never followed anything.
    m.following = follow != nullptr;
    // Set at once, so the message has a position even if the object goes before the next Update.
    m.lastAnchor = follow != nullptr ? follow->position() : transform()->position();
    messages_.push_back(std::move(m));
}

std::vector<std::string> FloatingText::messages() const {
    std::vector<std::string> out;
    for (const Message& m : messages_) out.push_back(m.text);
    return out;
}

void FloatingText::Update() {
    // Unscaled time keeps messages moving and expiring while the game's time scale is changed.
    float dt = Time::unscaledDeltaTime();
    for (Message& m : messages_) {
        m.age += dt;
        m.lift += riseSpeed * dt;
        if (Transform* f = m.follow.get()) m.lastAnchor = f->position();
    }
    std::erase_if(messages_, [this](const Message& m) { return m.age >= duration; });
}

void FloatingText::Draw(RenderContext& ctx) {
    const Camera* cam = referenceCamera ? referenceCamera.get() : ctx.camera();
    // With a reference camera set, the text appears only in that camera's pass.
    if (cam != ctx.camera() || messages_.empty()) return;
    float screenScale = ctx.height() / 720.0f;
    for (const Message& m : messages_) {
        // A followed object that is gone leaves its message where it was last seen.
        Vector3 anchor = m.follow ? m.follow->position() : (m.following ? m.lastAnchor : transform()->position());
        Vector3 s = ctx.WorldToScreen(anchor + offset);
        if (s.z <= 0.0f) continue;
        // With the defaults (1.6 and 0.5) a message is opaque up to 1.1 seconds, and at 1.35 its
        // alpha is 0.25 / 0.5 = 0.5.
        float alpha = m.age > duration - fadeTime ? Mathf::Clamp01((duration - m.age) / fadeTime) : 1.0f;
        TextStyle style;
        // At 1080 lines the scale is 1.5, so size 22 becomes 33; at 240 lines it would round to 7
        // and is held at 8.
        style.size = std::max(8, static_cast<int>(std::lround(fontSize * screenScale)));
        style.bold = true;
        style.color = m.tint * Color(1, 1, 1, alpha);
        style.alignment = TextAnchor::LowerCenter;
        style.outline = std::max(1, static_cast<int>(std::lround(2.0f * screenScale)));
        style.outlineColor = Color(0.08f, 0.06f, 0.12f, 1.0f);
        float y = s.y + m.lift * screenScale;
        ctx.DrawText(m.text, style, Rect(s.x - 400.0f, y, 800.0f, 200.0f));
    }
}

}  // namespace lodestar
