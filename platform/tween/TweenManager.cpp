#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/tween/TweenCore.h"

namespace platform {

TweenManager::TweenManager(World& world) : world(world), afterFrame(world.AfterFrame.Subscribe([this] { Update(); })) {}

Tween TweenManager::Add(std::shared_ptr<TweenCore> core) {
    tweens.push_back(core);
    return Tween(core);
}

void TweenManager::Update() {
    const float scaled = world.time.deltaTime, real = world.time.unscaledDeltaTime;
    // By index over the tweens there were at the start: callbacks may add more.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* t = tweens[i].get();
        if (!t->Parent()) t->Advance(t->realtime ? real : scaled);
    }
    std::erase_if(tweens, [](const std::shared_ptr<TweenCore>& t) { return t->IsKilled() || t->Parent(); });
}

int TweenManager::Kill(const Object& target, bool complete) {
    // A snapshot: completing calls back, and callbacks may start or kill tweens.
    std::vector<std::shared_ptr<TweenCore>> hit;
    for (const auto& t : tweens)
        if (!t->IsKilled() && !t->Parent() && t->Targets(target)) hit.push_back(t);
    int killed = 0;
    for (const auto& t : hit) {
        if (t->IsKilled()) continue;  // ended by another's callback meanwhile
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens.begin(), tweens.end(), [](const auto& t) { return !t->IsKilled() && !t->Parent(); }));
}

}  // namespace platform
