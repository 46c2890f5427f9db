/*
 * Builds the description in chained calls, turning names into indexes as it goes: a transition
 * stores the positions of its states and parameters, so these must be added before the transitions
 * that name them. AddTransition and AddAnyStateTransition both end in Add, which checks each
 * condition against its parameter's type. Nothing is removed or reordered, which keeps the stored
 * indexes valid, so an animator can use them without looking names up again.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {
// Works on any item with a name member. AddParameter and AddState refuse duplicates, so the first
// match is the only one.
template <class T>
int IndexOf(const std::vector<T>& items, std::string_view name) {
    const auto it = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}
}  // namespace

AnimatorController& AnimatorController::AddInt(std::string name, int defaultValue) {
    return AddParameter(std::move(name), AnimatorParameterType::Int, defaultValue);
}

AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
    return AddParameter(std::move(name), AnimatorParameterType::Bool, defaultValue ? 1 : 0);
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    return AddParameter(std::move(name), AnimatorParameterType::Trigger, 0);
}

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type, int defaultValue) {
    if (FindParameter(name) >= 0) throw std::runtime_error("The animator parameter '" + name + "' is defined twice.");
    parameters.push_back({std::move(name), type, defaultValue});
    return *this;
}

AnimatorController& AnimatorController::AddState(std::string name, AnimationClip clip) {
    if (FindState(name) >= 0) throw std::runtime_error("The animator state '" + name + "' is defined twice.");
    // Written as a negation so that NaN is refused as well; Animator divides by this length.
    if (!(clip.length > 0))
        throw std::runtime_error("The clip of the animator state '" + name + "' needs a length above 0.");
    states.push_back({std::move(name), std::move(clip)});
    // Only the first state finds -1 here, so a default chosen with SetDefaultState outlasts later
    // additions.
    if (defaultState < 0) defaultState = 0;
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string_view name) {
    defaultState = StateIndex(name);
    return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string_view from, std::string_view to,
                                                      const std::vector<AnimatorCondition>& conditions,
                                                      std::optional<float> exitTime) {
    return Add(StateIndex(from), StateIndex(to), conditions, exitTime);
}

AnimatorController& AnimatorController::AddAnyStateTransition(std::string_view to,
                                                              const std::vector<AnimatorCondition>& conditions) {
    // With no exit time passed on, Add throws unless there is at least one condition.
    return Add(-1, StateIndex(to), conditions, std::nullopt);
}

AnimatorController& AnimatorController::Add(int from, int to, const std::vector<AnimatorCondition>& conditions,
                                            std::optional<float> exitTime) {
    if (conditions.empty() && !exitTime)
        throw std::runtime_error("A transition to the animator state '" + states[to].name +
                                 "' needs a condition or an exit time.");
    AnimatorTransition t{from, to, {}, exitTime};
    for (const AnimatorCondition& c : conditions) {
        const int p = FindParameter(c.parameter);
        if (p < 0) throw std::runtime_error("The animator parameter '" + c.parameter + "' does not exist.");
        const bool onOff = c.mode == AnimatorCondition::Mode::If || c.mode == AnimatorCondition::Mode::IfNot;
        const AnimatorParameterType type = parameters[p].type;
        // An on/off mode must meet a bool or trigger, and a comparing mode an int: If on an int
        // compares true with false and throws. A trigger takes If alone, so IfNot on one passes
        // the first test and is caught by the second.
        if (onOff != (type != AnimatorParameterType::Int) ||
            (type == AnimatorParameterType::Trigger && c.mode != AnimatorCondition::Mode::If))
            throw std::runtime_error("A condition on the animator parameter '" + c.parameter +
                                     "' does not fit its type.");
        t.conditions.push_back({p, c.mode, c.threshold});
    }
    // Reached only when every condition passed, so a throw above leaves the list unchanged.
    transitions.push_back(std::move(t));
    return *this;
}

int AnimatorController::FindState(std::string_view name) const { return IndexOf(states, name); }

int AnimatorController::FindParameter(std::string_view name) const { return IndexOf(parameters, name); }

int AnimatorController::StateIndex(std::string_view name) const {
    const int index = FindState(name);
    if (index < 0) throw std::runtime_error("The animator state '" + std::string(name) + "' does not exist.");
    return index;
}

}  // namespace platform
