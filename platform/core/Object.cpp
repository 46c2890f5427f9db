/*
 * Numbers objects from 1 as they are constructed; the atomic counter gives distinct ids even
 * across threads.
 */
#include "platform/core/Object.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object() : instanceId(nextInstanceId++) {}

} // namespace platform
