#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "platform/core/Object.h"

class GameEvent;

// A bus callback that compares equal to another bound to the same receiver and method,
// so that Unregister can find it. A receiver that is an engine object is watched: once
// it is gone the callback does nothing instead of calling into freed memory.
class GameEventCallback {
public:
    template <class T>
    static GameEventCallback Bind(T* receiver, void (T::*method)(GameEvent&)) {
        GameEventCallback cb;
        cb.receiver = receiver;
        cb.receiverType = std::type_index(typeid(T));
        static_assert(sizeof(method) <= sizeof(cb.methodBytes));
        std::memcpy(cb.methodBytes.data(), &method, sizeof(method));
        if constexpr (std::derived_from<T, platform::Object>) {
            cb.life = static_cast<const platform::Object*>(receiver)->LifeToken();
            cb.watched = true;
        }
        cb.call = [receiver, method](GameEvent& e) { (receiver->*method)(e); };
        return cb;
    }

    // A plain function: equal only to copies of itself.
    static GameEventCallback From(std::function<void(GameEvent&)> fn);

    void operator()(GameEvent& e) const;
    bool IsAlive() const { return !watched || !life.expired(); }
    bool operator==(const GameEventCallback& other) const;

private:
    GameEventCallback() = default;

    const void* receiver = nullptr;
    std::type_index receiverType = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> methodBytes{};
    std::shared_ptr<int> identity;   // for plain functions
    std::weak_ptr<const platform::Object*> life;
    bool watched = false;
    std::function<void(GameEvent&)> call;
};
