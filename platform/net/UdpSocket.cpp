/*
 * Owns the file descriptor of an IPv4 UDP socket, with -1 standing for none. Endpoints hold host
 * byte order and are converted where they meet the socket calls. Both ways of sending share one
 * retry loop, while receiving polls against a deadline and then reads without blocking. Send
 * relies on an earlier Connect; SendTo names its target itself. Failed system calls become
 * NetError, with a refused port told apart from other socket errors.
 */
#include "platform/net/UdpSocket.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <utility>

#include "platform/net/NetError.h"

namespace platform {

namespace {
[[noreturn]] void Fail(const std::string& what, int err) {
    throw NetError(NetErrorKind::Socket, what + ": " + std::strerror(err));
}

sockaddr_in ToSockaddr(const Endpoint& e) {
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(e.port);
    sa.sin_addr.s_addr = htonl(e.address.value);
    return sa;
}

// A null `to` sends to the connected peer, with an address length of 0. `peer` serves only the
// error texts.
void SendDatagram(int fd, const sockaddr_in* to, std::span<const std::uint8_t> bytes, const std::string& peer) {
    for (;;) {
        const ssize_t n = ::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(to),
                                   to ? sizeof *to : 0);
        // A datagram goes out whole or not at all, so there is no remainder to send.
        if (n >= 0) return;
        if (errno == ECONNREFUSED) throw NetError(NetErrorKind::Refused, peer + " has no such port.");
        if (errno != EINTR) Fail("Cannot send to " + peer, errno);
    }
}
} // namespace

UdpSocket::UdpSocket(std::uint16_t port) {
    fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) Fail("Cannot open a UDP socket", errno);
    const sockaddr_in local = ToSockaddr({Ipv4Address{INADDR_ANY}, port});
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        // Saved before Close, whose system call may overwrite errno. Close is needed here because
        // the destructor does not run when a constructor throws.
        const int err = errno;
        Close();
        Fail("Cannot bind a UDP socket to port " + std::to_string(port), err);
    }
}

UdpSocket::~UdpSocket() { Close(); }

// The source is left with -1, so its destructor does not close the descriptor that moved here.
UdpSocket::UdpSocket(UdpSocket&& other) noexcept : fd(std::exchange(other.fd, -1)) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
    // Without this test a self-move would close the socket and keep -1.
    if (this != &other) {
        Close();
        fd = std::exchange(other.fd, -1);
    }
    return *this;
}

void UdpSocket::Close() noexcept {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

std::uint16_t UdpSocket::LocalPort() const {
    sockaddr_in local{};
    socklen_t len = sizeof local;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &len) != 0) Fail("Cannot read the socket's port", errno);
    return ntohs(local.sin_port);
}

void UdpSocket::Connect(const Endpoint& peer) {
    const sockaddr_in sa = ToSockaddr(peer);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) != 0) {
        Fail("Cannot connect a UDP socket to " + peer.ToString(), errno);
    }
}

void UdpSocket::Send(std::span<const std::uint8_t> bytes) { SendDatagram(fd, nullptr, bytes, "the connected peer"); }

void UdpSocket::SendTo(const Endpoint& to, std::span<const std::uint8_t> bytes) {
    const sockaddr_in sa = ToSockaddr(to);
    SendDatagram(fd, &sa, bytes, to.ToString());
}

Datagram UdpSocket::ReceiveFrom(int timeoutMs, std::size_t maxBytes) {
    using SteadyClock = std::chrono::steady_clock;
    // Fixed once, so retries share one time-out: a signal 400 ms into a 1000 ms wait leaves about
    // 600 ms for the next poll.
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // poll rather than SO_RCVTIMEO, so that a signal does not restart the whole wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
        pollfd p{fd, POLLIN, 0};
        // Clamped at 0 because poll takes a negative time-out as waiting without end. Once the
        // deadline has passed, this still picks up a datagram that is already queued.
        const int ready = ::poll(&p, 1, static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count())));
        if (ready < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot wait for a datagram", errno);
        }
        if (ready == 0) {
            throw NetError(NetErrorKind::Timeout, "No datagram within " + std::to_string(timeoutMs) + " ms.");
        }
        Datagram d;
        d.bytes.resize(maxBytes);
        sockaddr_in from{};
        socklen_t len = sizeof from;
        // Readiness is no promise: the system may drop a datagram with a bad checksum after poll
        // has reported it. MSG_DONTWAIT then gives EAGAIN and the loop waits out the remaining
        // time, where a plain recvfrom could block past the deadline.
        const ssize_t n = ::recvfrom(fd, d.bytes.data(), d.bytes.size(), MSG_DONTWAIT,
                                     reinterpret_cast<sockaddr*>(&from), &len);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
            // Only a connected socket hears of the peer's "port unreachable".
            if (errno == ECONNREFUSED) throw NetError(NetErrorKind::Refused, "The peer has no such port.");
            Fail("Cannot receive a datagram", errno);
        }
        // Shrinks the buffer to what arrived; 0 is a valid empty datagram, not an end of stream.
        d.bytes.resize(static_cast<std::size_t>(n));
        d.sender = {Ipv4Address{ntohl(from.sin_addr.s_addr)}, ntohs(from.sin_port)};
        return d;
    }
}

} // namespace platform
