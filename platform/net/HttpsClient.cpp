/*
 * Performs an HTTPS GET on a fresh libcurl handle made for that call. While curl_easy_perform
 * runs, libcurl passes header lines and body pieces to two callbacks, which fill a Transfer on the
 * caller's stack; afterwards the response is moved out or the failure becomes a NetError. Library
 * start-up runs once per process and its result is kept, so a failed start is reported again by
 * later calls.
 */
#include "platform/net/HttpsClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string_view>

#include "platform/net/NetError.h"

namespace platform {

namespace {

// Shared by Get and the two callbacks through libcurl's user pointer. The flag tells a body cut
// off at the limit from other write failures, since libcurl reports only that the callback took
// too little.
struct Transfer {
    HttpResponse response;
    std::size_t maxBodyBytes = 0;
    bool bodyTooLarge = false;
};

// Header lines arrive with their line ending, so " text/html\r\n" becomes "text/html". A blank
// value returns early, because substr throws when it starts at npos.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // The limit is inclusive: with a limit of 10 and 8 bytes held, 2 more are kept and 3 abort.
    // The check comes before the append, so the body never grows past it.
    if (t.response.body.size() + n > t.maxBodyBytes) {
        t.bodyTooLarge = true;
        return 0;   // anything short of n aborts the transfer
    }
    t.response.body.append(data, n);
    return n;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    const std::string_view line(data, n);
    // A status line starts a response; only the last one (after any 1xx) counts.
    if (line.starts_with("HTTP/")) {
        t.response.headers.Clear();
        return n;
    }
    // Only the first colon splits, so "Date: 08:49:37" keeps the colons of its value. The blank
    // line that ends the headers has none and is passed over.
    const auto colon = line.find(':');
    if (colon != std::string_view::npos && colon > 0) {
        t.response.headers.Add(std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1))));
    }
    return n;
}

NetErrorKind KindOf(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: return NetErrorKind::Timeout;
        case CURLE_COULDNT_CONNECT: return NetErrorKind::Refused;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return NetErrorKind::Resolve;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH: return NetErrorKind::Tls;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL: return NetErrorKind::Request;
        default: return NetErrorKind::Transfer;
    }
}

using Easy = std::unique_ptr<CURL, decltype(&::curl_easy_cleanup)>;

CURLcode GlobalInit() {
    // curl_global_init is not thread-safe; run it once before the first handle.
    static std::once_flag once;
    // Written only inside call_once, which returns to other threads after the write is visible, so
    // reading it needs no lock.
    static CURLcode initResult = CURLE_OK;
    std::call_once(once, [] { initResult = ::curl_global_init(CURL_GLOBAL_DEFAULT); });
    return initResult;
}

// Start comes first because curl_easy_init would otherwise do the global initialisation itself,
// outside the once_flag.
Easy MakeEasy() {
    HttpsClient::Start();
    Easy easy(::curl_easy_init(), &::curl_easy_cleanup);
    if (!easy) throw NetError(NetErrorKind::Transfer, "Cannot make a libcurl handle.");
    return easy;
}

} // namespace

void HttpsClient::Start() {
    if (const CURLcode r = GlobalInit(); r != CURLE_OK)
        throw NetError(NetErrorKind::Transfer, std::string("Cannot start libcurl: ") + ::curl_easy_strerror(r));
}

HttpResponse HttpsClient::Get(const std::string& url, int timeoutMs, const HttpsOptions& options) {
    if (timeoutMs <= 0) throw std::invalid_argument("An HTTPS time-out must be positive.");
    Easy easy = MakeEasy();
    CURL* h = easy.get();
    Transfer t;
    t.maxBodyBytes = options.maxBodyBytes;
    // Zeroed so that an empty text means libcurl gave no detail beyond the code's general message.
    char detail[CURL_ERROR_SIZE] = {};

    // Setting an option fails only for an unknown option or no memory; the transfer then reports it.
    ::curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    ::curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    ::curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    ::curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    ::curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);   // no SIGALRM for time-outs on worker threads
    ::curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
    ::curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutMs));
    ::curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    ::curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) ::curl_easy_setopt(h, CURLOPT_CAINFO, options.caFile.c_str());
    ::curl_easy_setopt(h, CURLOPT_USERAGENT, "shelter");
    ::curl_easy_setopt(h, CURLOPT_ERRORBUFFER, detail);
    ::curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnBody);
    ::curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
    ::curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &OnHeader);
    ::curl_easy_setopt(h, CURLOPT_HEADERDATA, &t);

    const CURLcode rc = ::curl_easy_perform(h);
    // Tested before rc, because the abort in OnBody also makes rc an error, which KindOf would
    // report as Transfer instead of Request.
    if (t.bodyTooLarge) {
        throw NetError(NetErrorKind::Request, "The answer of " + url + " is larger than " +
                                                  std::to_string(options.maxBodyBytes) + " bytes.");
    }
    if (rc != CURLE_OK) {
        std::string message = "HTTPS GET " + url + " failed: " + ::curl_easy_strerror(rc);
        if (detail[0]) message += std::string(" (") + detail + ")";
        throw NetError(KindOf(rc), message);
    }
    ::curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &t.response.status);
    // A member of a local is not moved implicitly; without std::move the headers and body would be
    // copied.
    return std::move(t.response);
}

} // namespace platform
