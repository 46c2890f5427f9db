#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// The readable name of a type, for log lines.
std::string TypeName(const std::type_info& type);

} // namespace platform
