/*
 * Both constructors prefix the message, so text "bad tag" with offset 12 reads "nrbf: bad tag at
 * offset 12".
 */
#include "platform/nrbf/FormatError.h"

namespace platform::nrbf {

FormatError::FormatError(const std::string& what) : std::runtime_error("nrbf: " + what) {}

FormatError::FormatError(const std::string& what, std::size_t offset)
    : std::runtime_error("nrbf: " + what + " at offset " + std::to_string(offset)) {}

}  // namespace platform::nrbf
