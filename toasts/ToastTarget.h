#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// What a toast is about: a scene object held weakly, or nothing. A toast about an object that
// is gone is about nothing it can lead to, and equals no event's target.
struct ToastTarget {
    platform::Ref<platform::GameObject> object;
    bool aboutObject = false;

    static ToastTarget Of(platform::GameObject* target) { return {target, target != nullptr}; }
    platform::GameObject* Get() const { return object.Get(); }
    bool Gone() const { return aboutObject && !object; }
    // Two absent targets count as equal.
    bool Is(const platform::GameObject* other) const { return aboutObject ? object.Get() && object.Get() == other : !other; }
};
