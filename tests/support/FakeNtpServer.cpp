/*
 * Answers NTP requests over UDP from a background thread. The constructor binds the socket and
 * notes its port before it starts Serve, which polls, counts and replies until the destructor sets
 * the stop flag. The public atomics let a test change the behaviour or read the count while the
 * thread runs.
 */
#include "tests/support/FakeNtpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "framework/clock/NtpPacket.h"

namespace testsupport {

FakeNtpServer::FakeNtpServer(std::int64_t unixMillis, const std::string& address, std::uint16_t wantedPort)
    : answerMillis(unixMillis) {
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(wantedPort);
    if (::inet_pton(AF_INET, address.c_str(), &at.sin_addr) != 1)
        throw std::invalid_argument("Not an address: " + address);
    fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
    // getsockname writes the bound address back into the same struct, which is how a wanted port
    // of 0 becomes the real one.
    socklen_t length = sizeof at;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &length) != 0) {
        // Saved before close, which may change errno.
        const std::string reason = std::strerror(errno);
        ::close(fd);
        throw std::runtime_error("Cannot bind an NTP test server to " + address + ":" + std::to_string(wantedPort) +
                                 ": " + reason);
    }
    port = ntohs(at.sin_port);
    // Started last, since Serve uses the socket at once and a throw after this point would destroy
    // a joinable thread.
    thread = std::thread([this] { Serve(); });
}

FakeNtpServer::~FakeNtpServer() {
    stop = true;
    // The join comes before the close so that Serve never polls a closed descriptor; it takes up
    // to about 50 ms, the poll timeout.
    thread.join();
    ::close(fd);
}

void FakeNtpServer::Serve() {
    while (!stop) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        std::uint8_t request[64];
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t n = ::recvfrom(fd, request, sizeof request, 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (n < 0) continue;
        // Counted before the checks below, so silent mode and short packets still add to the
        // number.
        ++requests;
        if (silent || n < static_cast<ssize_t>(NtpPacket::Size)) continue;
        NtpPacket::Bytes reply{};
        reply[0] = 0x1C;   // version 3, server mode
        reply[1] = 2;
        for (int i = 0; i < 8; ++i) reply[24 + i] = request[40 + i];   // echo the origin
        if (answerWrongOrigin) reply[24] ^= 0xFF;
        const std::uint64_t t = NtpPacket::TimestampFromUnixMillis(answerMillis);
        // Big-endian: byte 40 gets the top 8 bits (shift 56) and byte 47 the lowest (shift 0).
        for (int i = 0; i < 8; ++i) reply[40 + i] = static_cast<std::uint8_t>(t >> (56 - 8 * i));
        ::sendto(fd, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
    }
}

} // namespace testsupport
