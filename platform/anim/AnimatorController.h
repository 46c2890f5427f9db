#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class AnimatorParameterType { Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Int;
    int defaultValue = 0;  // bools and triggers: 0 or 1
};

// What a state plays: a named clip of a length in seconds, played once or looped.
struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = true;
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
};

// A test of one parameter; If and IfNot are for bools and triggers, the others for ints.
struct AnimatorCondition {
    enum class Mode { If, IfNot, Equals, NotEqual, Greater, Less };
    std::string parameter;
    Mode mode = Mode::If;
    int threshold = 0;

    static AnimatorCondition If(std::string name) { return {std::move(name), Mode::If, 0}; }
    static AnimatorCondition IfNot(std::string name) { return {std::move(name), Mode::IfNot, 0}; }
    static AnimatorCondition Equals(std::string name, int value) { return {std::move(name), Mode::Equals, value}; }
    static AnimatorCondition NotEqual(std::string name, int value) { return {std::move(name), Mode::NotEqual, value}; }
    static AnimatorCondition Greater(std::string name, int value) { return {std::move(name), Mode::Greater, value}; }
    static AnimatorCondition Less(std::string name, int value) { return {std::move(name), Mode::Less, value}; }
};

// A move to another state, taken when all its conditions hold and, with an exit
// time, once the state has played that far (in normalized time: 1 = one clip length).
struct AnimatorTransition {
    struct Test {
        int parameter;
        AnimatorCondition::Mode mode;
        int threshold;
    };
    int from = -1;  // -1: from any state but the target
    int to = 0;
    std::vector<Test> conditions;
    std::optional<float> exitTime;
};

// The description an animator plays, built in code: parameters with defaults,
// states with their clips (the first one added is the default), and transitions,
// checked in the order added with those from any state first. Every transition
// needs a condition or an exit time. Names and types are checked as they are
// added; a mistake throws.
class AnimatorController {
public:
    AnimatorController& AddInt(std::string name, int defaultValue = 0);
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddTrigger(std::string name);
    AnimatorController& AddState(std::string name, AnimationClip clip);
    AnimatorController& SetDefaultState(std::string_view name);
    AnimatorController& AddTransition(std::string_view from, std::string_view to,
                                      const std::vector<AnimatorCondition>& conditions,
                                      std::optional<float> exitTime = std::nullopt);
    AnimatorController& AddAnyStateTransition(std::string_view to, const std::vector<AnimatorCondition>& conditions);

    const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
    const std::vector<AnimatorState>& States() const { return states; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions; }
    int DefaultState() const { return defaultState; }
    // -1 when there is none of that name.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

private:
    AnimatorController& AddParameter(std::string name, AnimatorParameterType type, int defaultValue);
    int StateIndex(std::string_view name) const;  // throws when unknown
    AnimatorController& Add(int from, int to, const std::vector<AnimatorCondition>& conditions,
                            std::optional<float> exitTime);

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = -1;
};

}  // namespace platform
