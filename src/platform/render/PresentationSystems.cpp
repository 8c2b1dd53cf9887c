/*
 * Chooses a drawing backend and a sound backend from the options, then hands the presenting
 * systems to the engine and connects them. The backend is made first because it is the step that
 * can fail. Input reaches the event system and the renderer through two callbacks, so it needs
 * neither type itself.
 */
#include "platform/render/PresentationSystems.h"

#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SwipeRecognizer.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/ui/EventSystem.h"

namespace lodestar {

bool PresentationSystems::AddTo(Engine& engine, const PresentationOptions& options) {
    std::unique_ptr<RenderBackend> backend;
    // nullRenderer counts only together with headless; with a window it is ignored.
    if (options.headless && options.nullRenderer)
        backend = std::make_unique<NullRenderBackend>(options.width, options.height);
    else if (options.headless)
        backend = SdlRenderBackend::CreateOffscreen(options.width, options.height);
    else
        backend = SdlRenderBackend::CreateWindowed(options.title, options.width, options.height);
    // Returning before the first Add leaves the engine unchanged on failure.
    if (backend == nullptr) return false;

    auto* input = engine.Add(std::make_unique<InputSystem>(!options.headless));
    engine.Add(std::make_unique<SwipeRecognizer>());
    auto* events = engine.Add(std::make_unique<EventSystem>());
    // The callback holds a plain pointer to a system the engine was given, so it must not be
    // called after that system is destroyed.
    input->pressWidget = [events](const std::string& path) { return events->Press(path); };
    std::unique_ptr<AudioBackend> audio;
    if (options.headless)
        audio = std::make_unique<NullAudioBackend>();
    else
        audio = std::make_unique<SdlAudioBackend>();
    auto* sound = engine.Add(std::make_unique<SoundManager>(std::move(audio)));
    engine.Alias<GlobalMute>(sound);
    auto* renderer = engine.Add(std::make_unique<Renderer>(std::move(backend)));
    input->takeScreenshot = [renderer](const std::filesystem::path& file) { renderer->SaveScreenshotOfThisFrame(file); };
    return true;
}

}  // namespace lodestar
