#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"

namespace platform {

class AnimatorSystem;

// Plays a controller: parameters set by the game pick the state through the
// controller's transitions. It moves on every frame after the routines, on scaled
// time times speed, while enabled on an active object; disabled, it holds its state.
// At most one transition is taken per frame; a trigger stays set until a taken
// transition tests it (then it is cleared) or ResetTrigger clears it. The state's
// name, clip and normalized time are what a renderer draws from.
class Animator final : public Component {
public:
    ~Animator() override;

    float speed = 1;

    // Starts over in the default state with every parameter at its default.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& GetController() const { return controller; }

    // A name the controller lacks, or of another type, is logged once and ignored;
    // reading one gives 0 or false. GetBool also reads a trigger.
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Jumps to the state at the normalized time (0 = its start); an unknown state is logged.
    void Play(std::string_view state, float normalizedTime = 0);

    // "" and an empty clip without a controller.
    const std::string& GetCurrentStateName() const;
    bool IsInState(std::string_view name) const { return state >= 0 && GetCurrentStateName() == name; }
    const AnimationClip& GetCurrentClip() const;
    // Time in the state over its clip length; it keeps growing past 1 as the state plays on.
    float GetNormalizedTime() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;

    void Update(float dt);
    bool Holds(const AnimatorTransition& t) const;
    void Enter(int next, float normalizedTime);
    // The parameter's index, or -1 (logged once) when it is missing or not of the type.
    int Parameter(std::string_view name, AnimatorParameterType type) const;

    std::shared_ptr<const AnimatorController> controller;
    std::vector<int> values;  // per parameter of the controller
    int state = -1;
    float time = 0;                    // seconds in the state
    AnimatorSystem* system = nullptr;  // the world's, while enabled
    mutable std::set<std::string, std::less<>> reported;
};

}  // namespace platform
