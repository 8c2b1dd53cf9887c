/*
 * Plays a health change by scaling and shifting the bar each frame. A new change stops the routine
 * still running before it starts another, so two never fight over the bar.
 */
#include "player/SimpleHealthBarUI.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace lodestar {

void SimpleHealthBarUI::Awake() {
    if (visibleContents) visibleContents->SetActive(false);
}

void SimpleHealthBarUI::AnimateHealthChange(float from, float to) {
    StopCoroutine(running_);
    running_ = StartCoroutine(Animate(from, to));
}

Routine SimpleHealthBarUI::Animate(float from, float to) {
    SetBar(from);
    if (visibleContents) visibleContents->SetActive(true);
    float t = 0.0f;
    // SetBar(from) has just set the scale, so a gain skips the loop. At speed 2 a loss takes half
    // a second.
    while (healthBar && to < healthBar->localScale().x) {
        co_await NextFrame();
        t += Time::deltaTime();
        SetBar(Mathf::Lerp(from, to, Mathf::Clamp01(t * animationSpeed)));
    }
    SetBar(to);
    co_await WaitForSeconds(visibleDelay);
    if (visibleContents) visibleContents->SetActive(false);
}

void SimpleHealthBarUI::SetBar(float fraction) {
    if (!healthBar) return;
    healthBar->SetLocalScale(Vector3(fraction, 1.0f, 1.0f));
    const Vector3 at = healthBar->localPosition();
    // Keeps the left end at -0.5: at 0.7 the centre is -0.15, and half the width is 0.35.
    healthBar->SetLocalPosition(Vector3(fraction * 0.5f - 0.5f, 0.0f, at.z));
}

}  // namespace lodestar
