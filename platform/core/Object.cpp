#include "platform/core/Object.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object() : instanceId(nextInstanceId++), life(std::make_shared<const Object*>(this)) {}

} // namespace platform
