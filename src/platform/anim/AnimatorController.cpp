/*
 * Builds the animator's graph by appending to plain vectors. The Add methods return a reference to
 * the new element, and When and After return their own transition, so a scene can chain conditions
 * straight onto it. Destinations and parameters are stored as names and not looked up here, so a
 * transition may name a state added later.
 */
#include "platform/anim/AnimatorController.h"

namespace lodestar {

AnimatorController::Transition& AnimatorController::Transition::When(ConditionMode mode, std::string parameter,
                                                                     float threshold) {
    conditions.push_back({mode, std::move(parameter), threshold});
    return *this;
}

// Sets the flag as well as the time, since exitTime already holds 1 by default and cannot show by
// itself that a wait is wanted.
AnimatorController::Transition& AnimatorController::Transition::After(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}

// The reference points into the vector, so finish configuring this transition before adding
// another, which may move it.
AnimatorController::Transition& AnimatorController::State::AddTransition(std::string destination, float duration) {
    Transition& t = transitions.emplace_back();
    t.destination = std::move(destination);
    t.duration = duration;
    return t;
}

AnimatorController::State& AnimatorController::Layer::AddState(std::string stateName,
                                                                std::shared_ptr<const AnimationClip> clip,
                                                                float speed) {
    // Must copy the name before it is moved from below. Adding "idle" and then "walk" leaves
    // "idle" as the default; a default set beforehand is kept.
    if (defaultState.empty()) defaultState = stateName;
    State& s = states.emplace_back();
    s.name = std::move(stateName);
    s.clip = std::move(clip);
    s.speed = speed;
    return s;
}

AnimatorController::Transition& AnimatorController::Layer::AddAnyStateTransition(std::string destination,
                                                                                 float duration) {
    Transition& t = anyStateTransitions.emplace_back();
    t.destination = std::move(destination);
    t.duration = duration;
    return t;
}

void AnimatorController::AddParameter(std::string parameterName, ParameterType type, float defaultValue) {
    parameters.push_back({std::move(parameterName), type, defaultValue});
}

AnimatorController::Layer& AnimatorController::AddLayer(std::string layerName) {
    Layer& layer = layers.emplace_back();
    layer.name = std::move(layerName);
    return layer;
}

}  // namespace lodestar
