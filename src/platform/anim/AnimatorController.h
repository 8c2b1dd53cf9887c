#pragma once

#include "platform/anim/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

namespace lodestar {

// The graph an animator plays: named parameters, and layers of states joined by transitions whose
// conditions test the parameters. Layers are drawn bottom first; a state of a higher layer with a
// clip covers the layers below, a state without one lets them show. Built in code by the scenes.
class AnimatorController {
public:
    enum class ParameterType { Float, Int, Bool };
    // If and IfNot test a bool; the others compare a number with the threshold.
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Float;
        float defaultValue = 0.0f;
    };
    struct Condition {
        ConditionMode mode = ConditionMode::If;
        std::string parameter;
        float threshold = 0.0f;
    };
    struct Transition {
        std::string destination;
        // All must hold.
        std::vector<Condition> conditions;
        // Cross-fade in seconds; 0 switches at once.
        float duration = 0.0f;
        // Waits until the state has played this many passes (1 = one whole pass).
        bool hasExitTime = false;
        float exitTime = 1.0f;

        Transition& When(ConditionMode mode, std::string parameter, float threshold = 0.0f);
        Transition& After(float normalizedTime);
    };
    struct State {
        std::string name;
        // None: the layers below show through.
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1.0f;
        std::vector<Transition> transitions;

        Transition& AddTransition(std::string destination, float duration = 0.0f);
    };
    struct Layer {
        std::string name;
        // The first state added, unless set.
        std::string defaultState;
        std::vector<State> states;
        // Tried first, in order, from whatever state the layer is in (but not into the state it is in).
        std::vector<Transition> anyStateTransitions;

        State& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr, float speed = 1.0f);
        Transition& AddAnyStateTransition(std::string destination, float duration = 0.0f);
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    void AddParameter(std::string parameterName, ParameterType type, float defaultValue = 0.0f);
    Layer& AddLayer(std::string layerName);
};

}  // namespace lodestar
