/*
 * Start records each graphic with its original alpha, and Update then advances unscaled time and
 * rewrites the alphas until the card hides its object. The two vectors are parallel and must grow
 * together.
 */
#include "platform/ui/SplashScreen.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"

namespace lodestar {

bool SplashScreen::isFinished() { return Object::FindObjectOfType<SplashScreen>() == nullptr; }

void SplashScreen::Start() {
    for (Graphic* g : gameObject()->GetComponentsInChildren<Graphic>(true)) {
        graphics_.emplace_back(g);
        alphas_.push_back(g->color.a);
    }
    ApplyFade();
}

void SplashScreen::Update() {
    elapsed_ += Time::unscaledDeltaTime();
    if (elapsed_ >= duration) {
        gameObject()->SetActive(false);
        return;
    }
    ApplyFade();
}

void SplashScreen::ApplyFade() {
    float fade = 1.0f;
    // With the defaults the card is opaque until 1.2 seconds and at half strength at 1.35. A
    // fadeTime of 0 skips the division and the fade.
    if (fadeTime > 0.0f) fade = Mathf::Clamp01((duration - elapsed_) / fadeTime);
    for (size_t i = 0; i < graphics_.size(); ++i)
        if (graphics_[i]) graphics_[i]->color.a = alphas_[i] * fade;
}

}  // namespace lodestar
