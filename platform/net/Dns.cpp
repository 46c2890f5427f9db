/*
 * Turns a host name into IPv4 addresses with one blocking getaddrinfo call, copying the resulting
 * linked list into a vector in host byte order. A failed lookup and a lookup without usable
 * addresses both end in a NetError of kind Resolve.
 */
#include "platform/net/Dns.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <memory>

#include "platform/net/NetError.h"

namespace platform {

std::vector<Ipv4Address> Dns::Resolve(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // One socket type, or every address comes back once per type.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const int rc = ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (rc != 0) {
        throw NetError(NetErrorKind::Resolve, "Cannot resolve '" + host + "': " + ::gai_strerror(rc));
    }
    // Owned from here on, so the list is freed on the throw below as well as on return.
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> owned(found, &::freeaddrinfo);

    std::vector<Ipv4Address> addresses;
    for (const addrinfo* ai = found; ai; ai = ai->ai_next) {
        if (ai->ai_family != AF_INET || !ai->ai_addr) continue;
        const auto* in = reinterpret_cast<const sockaddr_in*>(ai->ai_addr);
        const Ipv4Address address{ntohl(in->sin_addr.s_addr)};
        // A linear search keeps the resolver's order, which sorting would lose.
        if (std::find(addresses.begin(), addresses.end(), address) == addresses.end()) addresses.push_back(address);
    }
    if (addresses.empty()) throw NetError(NetErrorKind::Resolve, "'" + host + "' has no IPv4 address.");
    return addresses;
}

} // namespace platform
