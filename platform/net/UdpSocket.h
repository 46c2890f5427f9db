#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/net/Ipv4Address.h"

namespace platform {

struct Datagram {
    std::vector<std::uint8_t> bytes;
    Endpoint sender;
};

// An IPv4 UDP socket bound to every local address. Blocking calls; failures throw
// NetError. Closed when destroyed, whatever happened before.
class UdpSocket {
public:
    // Port 0 lets the system choose one.
    explicit UdpSocket(std::uint16_t port = 0);
    ~UdpSocket();
    UdpSocket(UdpSocket&& other) noexcept;
    UdpSocket& operator=(UdpSocket&& other) noexcept;
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    std::uint16_t LocalPort() const;

    // Ties the socket to one peer: only its datagrams are received from then on, and a
    // peer that has no such port shows as Refused on the next receive.
    void Connect(const Endpoint& peer);
    // To the connected peer.
    void Send(std::span<const std::uint8_t> bytes);
    void SendTo(const Endpoint& to, std::span<const std::uint8_t> bytes);
    // Waits up to timeoutMs for one datagram; throws NetError (Timeout) when none came.
    // A datagram longer than maxBytes is cut to maxBytes.
    Datagram ReceiveFrom(int timeoutMs, std::size_t maxBytes = 65507);

private:
    void Close() noexcept;

    int fd = -1;
};

} // namespace platform
