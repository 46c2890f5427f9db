#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Why a network call failed, so that callers (and tests) can tell a slow peer
// from a missing one or a certificate that does not check out.
enum class NetErrorKind {
    Resolve,    // the host name has no IPv4 address
    Socket,     // the local socket could not be made, bound or written
    Timeout,    // no answer within the time-out
    Refused,    // nobody listens at the address
    Tls,        // the TLS handshake or the certificate check failed
    Request,    // the request itself is unusable (bad URL, not HTTPS, answer too large)
    Transfer,   // any other failure while talking to the peer
};

class NetError : public std::runtime_error {
public:
    NetError(NetErrorKind kind, const std::string& message) : std::runtime_error(message), errorKind(kind) {}

    NetErrorKind Kind() const { return errorKind; }

private:
    NetErrorKind errorKind;
};

} // namespace platform
