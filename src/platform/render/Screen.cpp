/*
 * Each call looks up the current engine's renderer anew and stores nothing, so a new size shows at
 * the next call. The engine is tested before the lookup because there may be none; full screen
 * then reads as false.
 */
#include "platform/render/Screen.h"

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace lodestar {

int Screen::width() {
    Renderer* r = Engine::HasCurrent() ? Engine::Current().Get<Renderer>() : nullptr;
    return r != nullptr ? r->width() : 1280;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    Renderer* r = Engine::HasCurrent() ? Engine::Current().Get<Renderer>() : nullptr;
    if (r != nullptr) r->backend().SetResolution(width, height, fullScreen);
}

bool Screen::fullScreen() {
    Renderer* r = Engine::HasCurrent() ? Engine::Current().Get<Renderer>() : nullptr;
    return r != nullptr && r->backend().fullScreen();
}

int Screen::height() {
    Renderer* r = Engine::HasCurrent() ? Engine::Current().Get<Renderer>() : nullptr;
    return r != nullptr ? r->height() : 720;
}

}  // namespace lodestar
