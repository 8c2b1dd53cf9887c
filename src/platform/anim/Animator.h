#pragma once

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lodestar {

class Transform;

// Plays an AnimatorController on its object: keeps the parameter values, moves each layer through its
// states as the transitions' conditions come true (cross-fading where a transition says so), and sends
// each clip event, by name, to the components of its object once per pass at its time, including the
// events a long frame step jumps over. Events of a state start when the layer enters it; those of a
// state fading out are not sent.
class Animator : public Component {
public:
    // Evaluates after the controller's step and the components that set its parameters.
    static constexpr int kExecutionOrder = 100;

    // One picture of what to draw: frame `frame` of `clip` at `alpha` over the parts before it.
    struct FramePart {
        const AnimationClip* clip = nullptr;
        int frame = 0;
        float alpha = 1.0f;
    };

    // Multiplies every layer's time.
    float speed = 1.0f;
    // 1: frames stand on their feet (the art's own pivot); 0: they hang from the body's centre.
    float feetPivotActive = 0.0f;

    // Resets every parameter to its default and every layer to its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // An unknown name, or one of another type, changes nothing and is logged once.
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    // The state a layer is in, or is fading into; an empty record for a layer that does not exist.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // "Layer.state", as in "Mine Layer.mine_forward"; empty for a layer that does not exist.
    std::string GetCurrentStateName(int layer) const;
    bool IsInTransition(int layer) const;
    // Puts a layer into a state at once, at a point of its clip; false (nothing changes) when the layer
    // has no such state.
    bool Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);

    static int StringToHash(std::string_view name);
    // The first object named boneName below this one, depth first; none when there is none.
    Transform* GetBoneTransform(std::string_view boneName) const;

    // Moves every layer on by deltaTime seconds (times speed), then sends the events that came due.
    void Advance(float deltaTime);
    // What to draw now, bottom first, each part over the ones before it at its alpha.
    const std::vector<FramePart>& frames() const { return frames_; }

    void LateUpdate() override;

private:
    struct Check {
        AnimatorController::ConditionMode mode;
        int parameter;
        float threshold;
    };
    struct Link {
        int destination;
        std::vector<Check> checks;
        float duration;
        bool hasExitTime;
        float exitTime;
    };
    struct StateData {
        const AnimatorController::State* source;
        std::string fullName;
        int fullPathHash;
        int shortNameHash;
        std::vector<Link> links;
    };
    struct LayerData {
        std::string name;
        int defaultState = 0;
        std::vector<StateData> states;
        std::vector<Link> anyState;
        int current = 0;
        float time = 0.0f;
        // The state was entered since the last step: an event at its very start is due.
        bool entered = true;
        // The state fading out, or -1.
        int previous = -1;
        float previousTime = 0.0f;
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f;
    };
    struct Value {
        AnimatorController::ParameterType type;
        float number = 0.0f;  // floats and integers
        bool flag = false;
    };

    int FindParameter(std::string_view name, AnimatorController::ParameterType type) const;
    bool Holds(const Link& link, const LayerData& layer) const;
    const Link* ChooseTransition(const LayerData& layer) const;
    void Enter(LayerData& layer, int state, float fade);
    float NormalizedTime(const LayerData& layer) const;
    void StepLayer(LayerData& layer, float deltaTime);
    void CollectEvents(const AnimationClip& clip, float from, float to, bool fromStart);
    void Compose();
    std::vector<Link> Resolve(const std::vector<AnimatorController::Transition>& transitions,
                              const AnimatorController::Layer& layer, const std::string& from);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    std::vector<LayerData> layers_;
    std::vector<FramePart> frames_;
    std::vector<const std::string*> dueEvents_;
    mutable std::vector<std::string> warned_;
};

}  // namespace lodestar
