#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/events/Subscription.h"
#include "platform/math/Random.h"
#include "platform/tween/Tween.h"

namespace platform {

class Object;
class TweenCore;
class World;

// The tweens of one world (a world service). Every frame, after the routines, it
// moves each top-level tween by the frame's scaled time (or real time, for tweens
// set to it). Tweens started during that update play from the next one; tweens
// killed during it are dropped at its end.
class TweenManager {
public:
    explicit TweenManager(World& world);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    Tween Add(std::shared_ptr<TweenCore> core);
    // Kills every top-level tween that targets the object, or holds a tween that
    // does (a whole sequence goes). Returns how many were killed.
    int Kill(const Object& target, bool complete);
    // Top-level tweens that have not ended, paused ones included.
    std::size_t ActiveCount() const;
    // The source of shakes, kept apart from the game's own so effects do not change its draws.
    Random& ShakeRandom() { return random; }

private:
    void Update();

    World& world;
    std::vector<std::shared_ptr<TweenCore>> tweens;
    Random random;
    Subscription afterFrame;
};

}  // namespace platform
