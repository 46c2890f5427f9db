#pragma once

#include <vector>

#include "platform/events/Subscription.h"

namespace platform {

class Animator;
class World;

// The animators of one world (a world service): every frame, after the routines,
// each enabled one moves on by the frame's scaled time.
class AnimatorSystem {
public:
    explicit AnimatorSystem(World& world);
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    void Add(Animator& animator);
    void Remove(Animator& animator);

private:
    void Update();

    World& world;
    std::vector<Animator*> animators;  // in the order they were enabled
    Subscription afterFrame;
};

}  // namespace platform
