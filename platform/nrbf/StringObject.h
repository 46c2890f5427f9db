#pragma once

#include "platform/nrbf/Object.h"

#include <string>
#include <utility>

namespace platform::nrbf {

// A string instance. Two members that point at the same StringObject are one
// instance, which the writer stores once and refers to after.
class StringObject final : public Object {
public:
    explicit StringObject(std::string text) : Object(ObjectKind::String), text(std::move(text)) {}

    const std::string& Text() const { return text; }

private:
    std::string text;
};

}  // namespace platform::nrbf
