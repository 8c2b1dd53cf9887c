#include "platform/render/Screen.h"

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace lodestar {

int Screen::width() {
    Renderer* r = Engine::HasCurrent() ? Engine::Current().Get<Renderer>() : nullptr;
    return r != nullptr ? r->width() : 1280;
}

int Screen::height() {
    Renderer* r = Engine::HasCurrent() ? Engine::Current().Get<Renderer>() : nullptr;
    return r != nullptr ? r->height() : 720;
}

}  // namespace lodestar
