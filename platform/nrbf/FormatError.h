#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace platform::nrbf {

// A stream or graph that is not what it should be. Reading untrusted input
// fails with this and nothing else.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& what);
    FormatError(const std::string& what, std::size_t offset);
};

}  // namespace platform::nrbf
