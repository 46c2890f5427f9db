#pragma once

#include <cstddef>
#include <string>

#include "platform/net/HttpHeaders.h"

namespace platform {

struct HttpsOptions {
    // A PEM file of trusted certificates in place of the system's store (a test's own CA).
    std::string caFile;
    // An answer with a longer body fails rather than filling memory.
    std::size_t maxBodyBytes = 1u << 20;
};

struct HttpResponse {
    long status = 0;
    HttpHeaders headers;
    std::string body;
};

// HTTPS GET over libcurl with the peer's certificate and host name always checked.
// Redirects are not followed: the caller gets the answer it asked for, whatever its
// status. Blocking; safe to call from a worker thread.
class HttpsClient {
public:
    // Throws NetError when no answer came: Timeout when timeoutMs (the whole exchange)
    // ran out, Refused, Resolve, Tls for a failed handshake or certificate check,
    // Request for a URL that is not HTTPS or an answer over the size limit.
    static HttpResponse Get(const std::string& url, int timeoutMs, const HttpsOptions& options = {});
    // Starts the TLS library once; Get does it too. A caller that leaves requests running
    // at the process's end calls it on the main thread first: the library then registers
    // its exit clean-up before the caller's own, so that clean-up runs after the workers
    // are waited for instead of under a worker still starting the library.
    static void Start();
};

} // namespace platform
