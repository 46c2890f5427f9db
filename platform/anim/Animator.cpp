/*
 * Runs a controller's states over time. SetController copies the parameter defaults into values
 * and picks the starting state; the setters then only write values, and no transition is taken
 * until the AnimatorSystem calls Update, which advances the clock and lets Holds test the
 * transitions. Between two SetController calls, Enter is the one way into a state, from a taken
 * transition or from Play. The controller is shared and const, so what changes while playing lives
 * here: values, state and time.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/anim/AnimatorSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {

namespace {
const char* TypeText(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "";
}
}  // namespace

// After OnDisable system is null and nothing is left to do; this covers an animator destroyed
// while still registered, since the system holds a raw pointer to it.
Animator::~Animator() {
    if (system) system->Remove(*this);
}

void Animator::OnEnable() {
    system = &gameObject().GetWorld().GetService<AnimatorSystem>();
    system->Add(*this);
}

void Animator::OnDisable() {
    system->Remove(*this);
    system = nullptr;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    controller = std::move(c);
    // values is indexed like the controller's parameters, so the two are replaced together.
    // Without a controller state stays -1, which Update and the getters check first.
    values.clear();
    reported.clear();
    state = -1;
    time = 0;
    if (!controller) return;
    for (const AnimatorParameter& p : controller->Parameters()) values.push_back(p.defaultValue);
    state = controller->DefaultState();
}

int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
    const int index = controller ? controller->FindParameter(name) : -1;
    if (index >= 0) {
        const AnimatorParameterType actual = controller->Parameters()[index].type;
        // A trigger reads like a bool.
        if (actual == type || (type == AnimatorParameterType::Bool && actual == AnimatorParameterType::Trigger))
            return index;
    }
    // Keyed by name alone: once a name was reported, a later mismatch of another type stays silent
    // too, until SetController clears the set.
    if (reported.insert(std::string(name)).second)
        Log::Error("The animator on '" + gameObject().name + "' has no " + TypeText(type) + " parameter '" +
                   std::string(name) + "'.");
    return -1;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const int p = Parameter(name, AnimatorParameterType::Int); p >= 0) values[p] = value;
}

int Animator::GetInteger(std::string_view name) const {
    const int p = Parameter(name, AnimatorParameterType::Int);
    return p >= 0 ? values[p] : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int p = Parameter(name, AnimatorParameterType::Bool); p >= 0) values[p] = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const int p = Parameter(name, AnimatorParameterType::Bool);
    return p >= 0 && values[p] != 0;
}

void Animator::SetTrigger(std::string_view name) {
    if (const int p = Parameter(name, AnimatorParameterType::Trigger); p >= 0) values[p] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (const int p = Parameter(name, AnimatorParameterType::Trigger); p >= 0) values[p] = 0;
}

// Parameters and set triggers are left as they are, and playing the current state again restarts
// it.
void Animator::Play(std::string_view name, float normalizedTime) {
    const int index = controller ? controller->FindState(name) : -1;
    if (index < 0) {
        Log::Error("The animator on '" + gameObject().name + "' has no state '" + std::string(name) + "'.");
        return;
    }
    Enter(index, normalizedTime);
}

const std::string& Animator::GetCurrentStateName() const {
    static const std::string none;
    return state >= 0 ? controller->States()[state].name : none;
}

const AnimationClip& Animator::GetCurrentClip() const {
    static const AnimationClip none{{}, 0, false};
    return state >= 0 ? controller->States()[state].clip : none;
}

// AddState accepts only lengths above 0, so this never divides by zero. 3 seconds into a 2-second
// clip gives 1.5.
float Animator::GetNormalizedTime() const { return state >= 0 ? time / GetCurrentClip().length : 0; }

void Animator::Update(float dt) {
    if (state < 0) return;
    time += dt * speed;
    const std::vector<AnimatorTransition>& transitions = controller->Transitions();
    auto take = [&](bool fromAnyState) {
        for (const AnimatorTransition& t : transitions) {
            // An any-state transition skips the state it leads to; otherwise it would restart that
            // state on every frame its conditions held.
            const bool applies = fromAnyState ? t.from < 0 && t.to != state : t.from == state;
            if (!applies || !Holds(t)) continue;
            for (const AnimatorTransition::Test& c : t.conditions)
                if (controller->Parameters()[c.parameter].type == AnimatorParameterType::Trigger)
                    values[c.parameter] = 0;
            // The new state starts at 0 whatever the overshoot: with exit time 0.5 on a 2-second
            // clip, a frame from 0.9 to 1.1 seconds leaves at 0.55, and the extra 0.1 second is
            // dropped.
            Enter(t.to, 0);
            return true;
        }
        return false;
    };
    if (!take(true)) take(false);
}

// With no conditions all_of is true, so the exit time alone decides; the controller refuses a
// transition that has neither.
bool Animator::Holds(const AnimatorTransition& t) const {
    if (t.exitTime && GetNormalizedTime() < *t.exitTime) return false;
    return std::all_of(t.conditions.begin(), t.conditions.end(), [&](const AnimatorTransition::Test& c) {
        const int v = values[c.parameter];
        switch (c.mode) {
            case AnimatorCondition::Mode::If:
                return v != 0;
            case AnimatorCondition::Mode::IfNot:
                return v == 0;
            case AnimatorCondition::Mode::Equals:
                return v == c.threshold;
            case AnimatorCondition::Mode::NotEqual:
                return v != c.threshold;
            case AnimatorCondition::Mode::Greater:
                return v > c.threshold;
            case AnimatorCondition::Mode::Less:
                return v < c.threshold;
        }
        return false;
    });
}

void Animator::Enter(int next, float normalizedTime) {
    // state goes first, as GetCurrentClip reads it: 0.5 into a 2-second clip then gives a time of
    // 1 second.
    state = next;
    time = normalizedTime * GetCurrentClip().length;
}

}  // namespace platform
