/*
 * Forwards a component's calls to its GameObject or to the current Engine, which holds the
 * coroutines. The object is not checked for null, so the accessors need a component that is
 * already attached.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace lodestar {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before Awake only the flag changes; the engine reads it right after Awake to decide on
    // OnEnable.
    if (awoken_) Engine::Current().RefreshEnabled(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

// The component is passed as owner, which lets StopAllCoroutines and its destruction end the
// routine.
Coroutine Component::StartCoroutine(Routine routine) { return Engine::Current().routines().Start(this, std::move(routine)); }

void Component::StopCoroutine(const Coroutine& routine) { Engine::Current().routines().Stop(routine); }

void Component::StopAllCoroutines() { Engine::Current().routines().StopAll(this); }

void Component::ReceiveMessage(std::string message, std::function<void(std::optional<float>)> handler) {
    // Appends, so a second handler for the same message does not replace the first.
    messageHandlers_.emplace_back(std::move(message), std::move(handler));
}

}  // namespace lodestar
