/*
 * Checks how failed fetches are classified and how header fields are looked up. No server is
 * needed: the URLs either must be turned down as requests or point at a loopback port that
 * ClosedPort holds for the length of the test. FailureOf reduces the thrown NetError to its kind.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "platform/net/HttpHeaders.h"
#include "platform/net/HttpsClient.h"
#include "platform/net/NetError.h"

using namespace platform;

namespace {

// Returning normally from Get is the failure here: ADD_FAILURE records it without ending the test,
// and Transfer merely gives the caller a value. Exceptions other than NetError pass through.
NetErrorKind FailureOf(const std::string& url, int timeoutMs = 2000) {
    try {
        HttpsClient::Get(url, timeoutMs);
    } catch (const NetError& e) {
        return e.Kind();
    }
    ADD_FAILURE() << url << " answered";
    return NetErrorKind::Transfer;
}

// A TCP port on loopback that is bound but not listening: connecting to it is refused,
// and nobody else can take it while the test runs.
class ClosedPort {
public:
    ClosedPort() {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof sa;
        // The port is still 0, so bind lets the system choose a free one; getsockname then writes
        // that choice back into sa.
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&sa), len) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len) != 0) {
            throw std::runtime_error("Cannot reserve a port.");
        }
        port = ntohs(sa.sin_port);
    }
    ~ClosedPort() { ::close(fd); }
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    int port = 0;

private:
    int fd = -1;
};

TEST(HttpsClientTest, AClosedPortIsRefused) {
    ClosedPort closed;
    EXPECT_EQ(FailureOf("https://127.0.0.1:" + std::to_string(closed.port) + "/"), NetErrorKind::Refused);
}

TEST(HttpsClientTest, OnlyHttpsUrlsAreFetched) {
    ClosedPort closed;
    const std::string port = std::to_string(closed.port);
    // A client that tried to connect to the http or ftp URL would report Refused instead of
    // Request.
    const std::string urls[] = {"http://127.0.0.1:" + port + "/", "file:///etc/passwd", "ftp://127.0.0.1:" + port,
                                "not a url", ""};
    for (const std::string& url : urls) {
        EXPECT_EQ(FailureOf(url), NetErrorKind::Request) << url;
    }
    // A zero time-out is reported as std::invalid_argument, which FailureOf would not catch.
    EXPECT_THROW(HttpsClient::Get("https://127.0.0.1:" + port + "/", 0), std::invalid_argument);
}

TEST(HttpHeadersTest, FindsTheFirstFieldOfANameInAnyCase) {
    HttpHeaders h;
    h.Add("Date", "Sun, 06 Nov 1994 08:49:37 GMT");
    h.Add("Content-Type", "text/plain");
    h.Add("date", "second");
    EXPECT_EQ(h.Find("date"), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(h.Find("DATE"), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(h.Find("content-type"), "text/plain");
    EXPECT_EQ(h.Find("content"), std::nullopt);
    EXPECT_EQ(h.Find("Dates"), std::nullopt);
    // Add keeps repeated names, although Find returns the first.
    EXPECT_EQ(h.All().size(), 3u);
}

} // namespace
