#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// An IPv4 address, kept in host byte order.
struct Ipv4Address {
    std::uint32_t value = 0;

    // Dotted-quad text ("127.0.0.1") only; names go through Dns::Resolve.
    static std::optional<Ipv4Address> Parse(std::string_view text);
    static constexpr Ipv4Address Loopback() { return {0x7F000001u}; }

    std::string ToString() const;
    auto operator<=>(const Ipv4Address&) const = default;
};

// An address with a UDP or TCP port.
struct Endpoint {
    Ipv4Address address;
    std::uint16_t port = 0;

    std::string ToString() const;
    auto operator<=>(const Endpoint&) const = default;
};

} // namespace platform
