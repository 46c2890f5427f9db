#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "platform/core/Object.h"

namespace platform {

// Reading through a handle whose object is gone.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A weak handle to a scene object or component: turns null once the object has
// been destroyed (at the end of the frame in which Destroy was called).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr(object) {
        if (object) life = static_cast<const Object*>(object)->LifeToken();
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life.expired() ? nullptr : ptr; }

    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    void Reset() {
        ptr = nullptr;
        life.reset();
    }

private:
    T* Checked() const {
        T* p = Get();
        if (!p) throw MissingReference("The object of type " + std::string(typeid(T).name()) +
                                       " has been destroyed or was never set.");
        return p;
    }

    T* ptr = nullptr;
    std::weak_ptr<const Object*> life;
};

} // namespace platform
