#include "platform/net/Ipv4Address.h"

#include <arpa/inet.h>

namespace platform {

std::optional<Ipv4Address> Ipv4Address::Parse(std::string_view text) {
    // inet_pton takes exactly four decimal parts, unlike inet_aton's octal and short forms.
    const std::string copy(text);
    in_addr parsed{};
    if (::inet_pton(AF_INET, copy.c_str(), &parsed) != 1) return std::nullopt;
    return Ipv4Address{ntohl(parsed.s_addr)};
}

std::string Ipv4Address::ToString() const {
    return std::to_string(value >> 24) + "." + std::to_string((value >> 16) & 0xFF) + "." +
           std::to_string((value >> 8) & 0xFF) + "." + std::to_string(value & 0xFF);
}

std::string Endpoint::ToString() const { return address.ToString() + ":" + std::to_string(port); }

} // namespace platform
