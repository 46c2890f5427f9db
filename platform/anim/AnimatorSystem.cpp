/*
 * Keeps a list of enabled animators and, through the world's AfterFrame event, updates them in
 * list order with one shared time step.
 */
#include "platform/anim/AnimatorSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/World.h"

namespace platform {

AnimatorSystem::AnimatorSystem(World& w) : world(w), afterFrame(w.AfterFrame.Subscribe([this] { Update(); })) {}

void AnimatorSystem::Add(Animator& animator) {
    // A second entry would advance the animator twice per frame.
    if (std::find(animators.begin(), animators.end(), &animator) == animators.end()) animators.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) { std::erase(animators, &animator); }

void AnimatorSystem::Update() {
    const float dt = world.time.deltaTime;
    for (std::size_t i = 0; i < animators.size(); ++i) animators[i]->Update(dt);
}

}  // namespace platform
