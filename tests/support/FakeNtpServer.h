#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace testsupport {

// A one-thread NTP server on a loopback address that answers every request with a
// fixed time, or with a reply that fails the client's checks when told to. Bound to
// one address, so that several can share a port on 127.0.0.1, 127.0.0.2, ...; bound
// to 0.0.0.0 it answers from whatever address the system picks.
class FakeNtpServer {
public:
    // Port 0 lets the system choose one.
    explicit FakeNtpServer(std::int64_t unixMillis, const std::string& address = "0.0.0.0", std::uint16_t port = 0);
    ~FakeNtpServer();
    FakeNtpServer(const FakeNtpServer&) = delete;
    FakeNtpServer& operator=(const FakeNtpServer&) = delete;

    std::uint16_t Port() const { return port; }

    std::atomic<int> requests{0};
    std::atomic<bool> answerWrongOrigin{false};
    std::atomic<bool> silent{false};

private:
    void Serve();

    int fd = -1;
    std::uint16_t port = 0;
    std::int64_t answerMillis;
    std::atomic<bool> stop{false};
    std::thread thread;
};

} // namespace testsupport
