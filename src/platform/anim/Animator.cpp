/*
 * Plays a controller's state graph, layer by layer. SetController sets up the parameter values and
 * turns the names in transitions into indices once, so that stepping needs no name search. Advance
 * then lets each layer take at most one transition, moves its clocks and gathers due events,
 * composes the frames to show, and sends the events last, when all layers are up to date. The
 * layers point into the controller's own data, so they are valid only while it is held.
 */
#include "platform/anim/Animator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace lodestar {

namespace {

using ConditionMode = AnimatorController::ConditionMode;
using ParameterType = AnimatorController::ParameterType;

// A clip shorter than this is played as a still: a loop would spin without end.
constexpr float kShortestPass = 1e-4f;
// At most this many passes' events in one step; a step longer than that is a stall, not play.
constexpr int kMostPassesPerStep = 64;

// Depth first: a child's whole subtree is searched before its next sibling. The starting object
// itself is not a candidate.
Transform* FindBelow(const Transform* t, std::string_view name) {
    for (int i = 0; i < t->childCount(); ++i) {
        Transform* child = t->GetChild(i);
        if (child->gameObject()->name == name) return child;
        if (Transform* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and builds.
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// Everything from the former controller is dropped first, so a null controller leaves no
// parameters, layers or frames. Values set earlier do not carry over, even for a parameter of the
// same name.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    layers_.clear();
    frames_.clear();
    if (!controller_) return;
    for (const AnimatorController::Parameter& p : controller_->parameters) {
        // One default fills both fields: a default of 1 gives a Bool a true flag, and 2.7 gives an
        // Int the number 2.
        Value v{p.type};
        v.number = p.type == ParameterType::Int ? std::trunc(p.defaultValue) : p.defaultValue;
        v.flag = p.defaultValue != 0.0f;
        values_.push_back(v);
    }
    for (const AnimatorController::Layer& source : controller_->layers) {
        LayerData& layer = layers_.emplace_back();
        layer.name = source.name;
        for (const AnimatorController::State& s : source.states) {
            StateData& state = layer.states.emplace_back();
            // Points into the controller's own state list, which controller_ keeps alive.
            state.source = &s;
            state.fullName = source.name + "." + s.name;
            state.fullPathHash = StringToHash(state.fullName);
            state.shortNameHash = StringToHash(s.name);
        }
        for (size_t i = 0; i < source.states.size(); ++i) {
            layer.states[i].links = Resolve(source.states[i].transitions, source, layer.states[i].fullName);
            if (source.states[i].name == source.defaultState) layer.defaultState = static_cast<int>(i);
        }
        layer.anyState = Resolve(source.anyStateTransitions, source, source.name + ".Any State");
        layer.current = layer.defaultState;
        if (layer.states.empty()) Log::Error("Animator: layer '" + source.name + "' of " + controller_->name + " has no states");
    }
    // Gives the default states' frames at once, before the first Advance.
    Compose();
}

// A transition with an unknown destination or parameter is logged and left out whole. Leaving out
// just the failed condition would let the transition fire too easily. Holds and Enter rely on this
// and use the indices unchecked.
std::vector<Animator::Link> Animator::Resolve(const std::vector<AnimatorController::Transition>& transitions,
                                              const AnimatorController::Layer& layer, const std::string& from) {
    std::vector<Link> links;
    for (const AnimatorController::Transition& t : transitions) {
        auto to = std::find_if(layer.states.begin(), layer.states.end(),
                               [&t](const AnimatorController::State& s) { return s.name == t.destination; });
        if (to == layer.states.end()) {
            Log::Error("Animator: the transition from " + from + " leads to '" + t.destination + "', which " +
                       layer.name + " does not have");
            continue;
        }
        // A negative duration becomes 0, which Enter treats as a cut without a fade.
        Link link{static_cast<int>(to - layer.states.begin()), {}, std::max(0.0f, t.duration), t.hasExitTime, t.exitTime};
        bool usable = true;
        for (const AnimatorController::Condition& c : t.conditions) {
            bool wantsBool = c.mode == ConditionMode::If || c.mode == ConditionMode::IfNot;
            int index = -1;
            for (size_t i = 0; i < controller_->parameters.size(); ++i) {
                const AnimatorController::Parameter& p = controller_->parameters[i];
                // Only Bool against number matters here: If and IfNot read the flag, the other
                // modes read the number, whether Int or Float.
                if (p.name == c.parameter && (p.type == ParameterType::Bool) == wantsBool) index = static_cast<int>(i);
            }
            if (index < 0) {
                Log::Error("Animator: the transition from " + from + " tests '" + c.parameter +
                           "', which is not a parameter of that kind");
                usable = false;
                break;
            }
            link.checks.push_back({c.mode, index, c.threshold});
        }
        if (usable) links.push_back(std::move(link));
    }
    return links;
}

// The type has to match as well as the name. A miss gives -1, which the setters ignore and the
// getters turn into zero or false. The warning comes once per name, as callers may ask on every
// frame.
int Animator::FindParameter(std::string_view name, ParameterType type) const {
    if (controller_)
        for (size_t i = 0; i < controller_->parameters.size(); ++i)
            if (controller_->parameters[i].type == type && controller_->parameters[i].name == name)
                return static_cast<int>(i);
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.emplace_back(name);
        Log::Warning("Animator on " + gameObject()->name + ": no parameter '" + std::string(name) + "' of that kind");
    }
    return -1;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = FindParameter(name, ParameterType::Float); i >= 0) values_[static_cast<size_t>(i)].number = value;
}

// The value is held as a float, so whole numbers beyond 16,777,216 may be rounded.
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = FindParameter(name, ParameterType::Int); i >= 0)
        values_[static_cast<size_t>(i)].number = static_cast<float>(value);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = FindParameter(name, ParameterType::Bool); i >= 0) values_[static_cast<size_t>(i)].flag = value;
}

float Animator::GetFloat(std::string_view name) const {
    int i = FindParameter(name, ParameterType::Float);
    return i >= 0 ? values_[static_cast<size_t>(i)].number : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
    int i = FindParameter(name, ParameterType::Int);
    return i >= 0 ? static_cast<int>(values_[static_cast<size_t>(i)].number) : 0;
}

bool Animator::GetBool(std::string_view name) const {
    int i = FindParameter(name, ParameterType::Bool);
    return i >= 0 && values_[static_cast<size_t>(i)].flag;
}

// The layer must have at least one state; callers check that first.
float Animator::NormalizedTime(const LayerData& layer) const {
    const AnimationClip* clip = layer.states[static_cast<size_t>(layer.current)].source->clip.get();
    // A state without a clip (or with a still) has played its pass at once.
    if (clip == nullptr || clip->length() < kShortestPass) return 1.0f;
    // Passes add up and are not wrapped: 2.5 seconds into a 2-second clip gives 1.25, so an exit
    // time above 1 waits for a later pass.
    return layer.time / clip->length();
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= layerCount() || layers_[static_cast<size_t>(layer)].states.empty()) return info;
    const LayerData& l = layers_[static_cast<size_t>(layer)];
    const StateData& s = l.states[static_cast<size_t>(l.current)];
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.shortNameHash;
    info.normalizedTime = NormalizedTime(l);
    info.length = s.source->clip ? s.source->clip->length() : 0.0f;
    info.speed = s.source->speed;
    info.loop = s.source->clip && s.source->clip->loop;
    return info;
}

std::string Animator::GetCurrentStateName(int layer) const {
    if (layer < 0 || layer >= layerCount() || layers_[static_cast<size_t>(layer)].states.empty()) return {};
    const LayerData& l = layers_[static_cast<size_t>(layer)];
    return l.states[static_cast<size_t>(l.current)].fullName;
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].previous >= 0;
}

// Takes the state's short name, without the layer's, and cuts to it without a fade, ending one in
// progress. Conditions are not asked.
bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer < 0 || layer >= layerCount()) return false;
    LayerData& l = layers_[static_cast<size_t>(layer)];
    for (size_t i = 0; i < l.states.size(); ++i) {
        if (l.states[i].source->name != stateName) continue;
        Enter(l, static_cast<int>(i), 0.0f);
        const AnimationClip* clip = l.states[i].source->clip.get();
        // With 0.5 on a 2-second clip, play begins at 1 second. Events earlier in that pass are
        // passed over, while one exactly at 1 second is still due on the next step.
        l.time = clip != nullptr ? std::max(0.0f, normalizedTime) * clip->length() : 0.0f;
        Compose();
        return true;
    }
    return false;
}

Transform* Animator::GetBoneTransform(std::string_view boneName) const { return FindBelow(transform(), boneName); }

// The exit time and all checks must hold together. A link with neither holds at once, so its state
// is left on the next step unless an earlier link is taken.
bool Animator::Holds(const Link& link, const LayerData& layer) const {
    if (link.hasExitTime && NormalizedTime(layer) < link.exitTime) return false;
    for (const Check& c : link.checks) {
        const Value& v = values_[static_cast<size_t>(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = v.flag; break;
            case ConditionMode::IfNot: ok = !v.flag; break;
            case ConditionMode::Greater: ok = v.number > c.threshold; break;
            case ConditionMode::Less: ok = v.number < c.threshold; break;
            // An exact comparison, which suits Int parameters, since they are held as whole
            // numbers.
            case ConditionMode::Equals: ok = v.number == c.threshold; break;
            case ConditionMode::NotEqual: ok = v.number != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Links from any state come before the current state's own, and in each list the first that holds
// wins, so their order is their priority. Links from any state skip the current one, since a
// condition that stays true would restart it on every step. A state's own link may lead back to
// itself.
const Animator::Link* Animator::ChooseTransition(const LayerData& layer) const {
    for (const Link& link : layer.anyState)
        if (link.destination != layer.current && Holds(link, layer)) return &link;
    for (const Link& link : layer.states[static_cast<size_t>(layer.current)].links)
        if (Holds(link, layer)) return &link;
    return nullptr;
}

void Animator::Enter(LayerData& layer, int state, float fade) {
    if (fade > 0.0f) {
        // An interrupted fade goes on from what the layer was fading into.
        layer.previous = layer.current;
        layer.previousTime = layer.time;
        layer.fadeElapsed = 0.0f;
        layer.fadeDuration = fade;
    } else {
        layer.previous = -1;
    }
    layer.current = state;
    layer.time = 0.0f;
    // Tells the next step to count events that lie exactly on the start time.
    layer.entered = true;
}

void Animator::StepLayer(LayerData& layer, float deltaTime) {
    if (layer.states.empty()) return;
    // Chosen by the time reached in the last step; the state entered then gets the whole of this
    // step. A chain of states therefore takes one step for each link.
    if (const Link* link = ChooseTransition(layer)) Enter(layer, link->destination, link->duration);

    const AnimatorController::State& state = *layer.states[static_cast<size_t>(layer.current)].source;
    const float before = layer.time;
    layer.time += deltaTime * state.speed;
    // The state fading out keeps its own clock and speed, so its picture moves on during the fade,
    // which is itself timed without the state's speed.
    if (layer.previous >= 0) {
        layer.previousTime += deltaTime * layer.states[static_cast<size_t>(layer.previous)].source->speed;
        layer.fadeElapsed += deltaTime;
        if (layer.fadeElapsed >= layer.fadeDuration) layer.previous = -1;
    }
    // Only the current state sends events; one that is fading out stays silent.
    if (state.clip) CollectEvents(*state.clip, before, layer.time, layer.entered);
    layer.entered = false;
}

// The step covers the times after from, up to and including to, so an event on the edge between
// two steps is sent once. On entering, from counts too, or an event at 0 would be missed. A clock
// that runs backwards sends none.
void Animator::CollectEvents(const AnimationClip& clip, float from, float to, bool fromStart) {
    if (clip.events.empty() || !(to > from || (fromStart && to >= from))) return;
    const float pass = clip.length();
    // Events are gathered in list order, not sorted by time, and with all passes of one event
    // together.
    for (const AnimationClip::Event& e : clip.events) {
        if (!clip.loop || pass < kShortestPass) {
            // Once, on the first pass.
            if ((fromStart ? e.time >= from : e.time > from) && e.time <= to) dueEvents_.push_back(&e.functionName);
            continue;
        }
        // Once per pass: every k with from < k * pass + time <= to (or from <= ... on entering).
        const float at = std::fmod(std::max(0.0f, e.time), pass);
        // With a 1-second pass, an event at 0.25 and a step from 0.9 to 2.3, k starts at 1: the
        // event is due at 1.25 and 2.25, and 3.25 lies beyond the step.
        double k = std::ceil((static_cast<double>(from) - at) / pass);
        if (k < 0.0) k = 0.0;
        // A step starting exactly at 1.25 finds k = 1 again, which the step before has already
        // sent, so it goes on to 2.25.
        if (!fromStart && k * pass + at <= from) k += 1.0;
        for (int n = 0; n < kMostPassesPerStep && k * pass + at <= to; ++n, k += 1.0) dueEvents_.push_back(&e.functionName);
    }
}

// Builds the list of clip, frame and weight from the first layer to the last. A layer that is not
// fading replaces what came before it if its state has a clip, and leaves it showing if not.
void Animator::Compose() {
    frames_.clear();
    for (const LayerData& layer : layers_) {
        if (layer.states.empty()) continue;
        const AnimationClip* now = layer.states[static_cast<size_t>(layer.current)].source->clip.get();
        const AnimationClip* before =
            layer.previous >= 0 ? layer.states[static_cast<size_t>(layer.previous)].source->clip.get() : nullptr;
        if (layer.previous < 0) {
            if (now != nullptr) frames_.assign(1, {now, now->FrameAt(layer.time), 1.0f});
            continue;
        }
        const float w = layer.fadeDuration > 0.0f ? std::clamp(layer.fadeElapsed / layer.fadeDuration, 0.0f, 1.0f) : 1.0f;
        if (before != nullptr && now != nullptr) {
            // The old frame keeps full weight while the new one grows after it: 0.1 seconds into a
            // 0.4-second fade gives 1 and 0.25.
            frames_.assign(1, {before, before->FrameAt(layer.previousTime), 1.0f});
            frames_.push_back({now, now->FrameAt(layer.time), w});
        } else if (now != nullptr) {
            // With a clip on one side only, its frame is added to those of earlier layers, growing
            // with w when it comes in and shrinking with 1 - w when it goes out.
            frames_.push_back({now, now->FrameAt(layer.time), w});
        } else if (before != nullptr) {
            frames_.push_back({before, before->FrameAt(layer.previousTime), 1.0f - w});
        }
    }
}

void Animator::Advance(float deltaTime) {
    if (!controller_) return;
    // Held while the events go out: a handler may replace the controller.
    std::shared_ptr<const AnimatorController> playing = controller_;
    // A negative speed holds the clocks still and does not run them backwards; transitions are
    // still tested.
    const float step = std::max(0.0f, deltaTime * speed);
    dueEvents_.clear();
    for (LayerData& layer : layers_) StepLayer(layer, step);
    Compose();
    if (dueEvents_.empty()) return;
    std::vector<const std::string*> due;
    // Moved to a local list, because a handler that calls Advance clears and refills dueEvents_
    // during this loop. The names themselves belong to the controller held above.
    due.swap(dueEvents_);
    for (const std::string* name : due) {
        // Tested before each send, since an earlier handler may have destroyed this object; the
        // remaining events are then dropped.
        if (!alive()) break;
        gameObject()->SendMessage(*name);
    }
}

// Stepping in LateUpdate lets parameters set in the same frame's Update count at once.
void Animator::LateUpdate() { Advance(Time::deltaTime()); }

}  // namespace lodestar
