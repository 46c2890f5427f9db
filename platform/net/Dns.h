#pragma once

#include <string>
#include <vector>

#include "platform/net/Ipv4Address.h"

namespace platform {

// Name resolution through the system resolver. Blocking.
class Dns {
public:
    // Every IPv4 address of host, in the resolver's order and without repeats; a
    // literal address comes back as itself. Throws NetError (Resolve) when there is none.
    static std::vector<Ipv4Address> Resolve(const std::string& host);
};

} // namespace platform
