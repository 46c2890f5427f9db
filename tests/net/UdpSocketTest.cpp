/*
 * Exercises UDP sockets over loopback, name resolution and the parsing of IPv4 addresses. A
 * default-constructed socket already has a port, so the tests read LocalPort to address one socket
 * from another. ReceiveFrom waits until a datagram, an error or the end of its time-out, and
 * failures arrive as NetError, told apart by Kind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/Dns.h"
#include "platform/net/NetError.h"
#include "platform/net/UdpSocket.h"

using namespace platform;

namespace {

TEST(UdpSocketTest, ADatagramGoesThereAndTheAnswerComesBackToItsSender) {
    UdpSocket server;
    UdpSocket client;
    const Endpoint serverEnd{Ipv4Address::Loopback(), server.LocalPort()};
    ASSERT_NE(serverEnd.port, 0);

    // Distinct first and last bytes make a shifted or shortened datagram show up in the
    // comparison.
    std::array<std::uint8_t, 48> request{};
    request[0] = 0x1B;
    request[47] = 0xEE;
    client.SendTo(serverEnd, request);

    const Datagram got = server.ReceiveFrom(2000);
    EXPECT_EQ(got.bytes, std::vector<std::uint8_t>(request.begin(), request.end()));
    EXPECT_EQ(got.sender.address, Ipv4Address::Loopback());
    EXPECT_EQ(got.sender.port, client.LocalPort());

    const std::vector<std::uint8_t> answer = {1, 2, 3};
    server.SendTo(got.sender, answer);
    const Datagram back = client.ReceiveFrom(2000);
    EXPECT_EQ(back.bytes, answer);
    EXPECT_EQ(back.sender, serverEnd);
}

TEST(UdpSocketTest, AConnectedSocketHearsOnlyItsPeer) {
    UdpSocket server;
    UdpSocket stranger;
    UdpSocket client;
    client.Connect({Ipv4Address::Loopback(), server.LocalPort()});
    const std::vector<std::uint8_t> request = {0x1B};
    client.Send(request);
    const Datagram got = server.ReceiveFrom(2000);
    EXPECT_EQ(got.bytes, request);

    const std::vector<std::uint8_t> forged = {6, 6, 6};
    const std::vector<std::uint8_t> answer = {4, 2};
    // The stranger sends first, so if its datagram were accepted it would be at the head of the
    // queue and the next receive would return {6, 6, 6} instead of the answer.
    stranger.SendTo(got.sender, forged);
    server.SendTo(got.sender, answer);
    EXPECT_EQ(client.ReceiveFrom(2000).bytes, answer);
    // Nothing may be left after the answer: the stranger's datagram was dropped, not merely
    // delayed.
    EXPECT_THROW(client.ReceiveFrom(50), NetError);
}

TEST(UdpSocketTest, AConnectedSocketLearnsThatNobodyListens) {
    std::uint16_t port;
    {
        // The inner scope closes this socket, which leaves a port number that was just free and
        // has no listener. Sending to it succeeds; the refusal comes back from the network stack
        // and surfaces in the later receive, because the client is connected.
        UdpSocket gone;
        port = gone.LocalPort();
    }
    UdpSocket client;
    client.Connect({Ipv4Address::Loopback(), port});
    const std::vector<std::uint8_t> request = {0x1B};
    client.Send(request);
    try {
        client.ReceiveFrom(2000);
        FAIL() << "expected a refusal";
    } catch (const NetError& e) {
        EXPECT_EQ(e.Kind(), NetErrorKind::Refused) << e.what();
    }
}

TEST(UdpSocketTest, ALongDatagramIsCutToTheBuffer) {
    UdpSocket server;
    UdpSocket client;
    const std::vector<std::uint8_t> bytes(100, 7);
    client.SendTo({Ipv4Address::Loopback(), server.LocalPort()}, bytes);
    // The second argument caps the result: 48 of the 100 bytes are returned, and the cut is not an
    // error.
    EXPECT_EQ(server.ReceiveFrom(2000, 48).bytes, std::vector<std::uint8_t>(48, 7));
}

TEST(UdpSocketTest, NoDatagramWithinTheTimeoutIsATimeoutError) {
    UdpSocket quiet;
    try {
        quiet.ReceiveFrom(50);
        FAIL() << "expected a time-out";
    } catch (const NetError& e) {
        EXPECT_EQ(e.Kind(), NetErrorKind::Timeout);
    }
}

TEST(UdpSocketTest, AMovedSocketKeepsItsPortAndTheOldOneIsEmpty) {
    UdpSocket first;
    const std::uint16_t port = first.LocalPort();
    UdpSocket second(std::move(first));
    EXPECT_EQ(second.LocalPort(), port);
    // Reading the moved-from socket is deliberate: it must throw rather than report the port it
    // gave away.
    EXPECT_THROW((void)first.LocalPort(), NetError);
}

TEST(UdpSocketTest, ABusyPortCannotBeBoundTwice) {
    UdpSocket first;
    try {
        // The first socket still holds the port, so the constructor itself has to throw.
        UdpSocket second(first.LocalPort());
        FAIL() << "expected a bind failure";
    } catch (const NetError& e) {
        EXPECT_EQ(e.Kind(), NetErrorKind::Socket);
    }
}

TEST(DnsTest, ResolvesLocalhostAndLiteralAddresses) {
    // The name may resolve to several addresses in any order, so the loopback address is searched
    // for.
    const auto local = Dns::Resolve("localhost");
    EXPECT_NE(std::find(local.begin(), local.end(), Ipv4Address::Loopback()), local.end());

    const auto literal = Dns::Resolve("10.1.2.3");
    ASSERT_EQ(literal.size(), 1u);
    EXPECT_EQ(literal[0].ToString(), "10.1.2.3");
}

TEST(DnsTest, ANameWithoutAddressIsAResolveError) {
    // Empty and over-long labels fail in the resolver itself, without asking the network.
    for (const std::string& host : {std::string(), std::string(300, 'a') + ".example"}) {
        try {
            Dns::Resolve(host);
            ADD_FAILURE() << "resolved '" << host << "'";
        } catch (const NetError& e) {
            EXPECT_EQ(e.Kind(), NetErrorKind::Resolve) << e.what();
        }
    }
}

TEST(Ipv4AddressTest, ParsesDottedQuadsOnly) {
    struct Case {
        const char* text;
        std::optional<std::uint32_t> value;
    } cases[] = {
        {"127.0.0.1", 0x7F000001u}, {"0.0.0.0", 0u},        {"255.255.255.255", 0xFFFFFFFFu},
        {"256.0.0.1", std::nullopt}, {"1.2.3", std::nullopt}, {"010.0.0.1", std::nullopt},
        {"localhost", std::nullopt}, {"", std::nullopt},      {"1.2.3.4 ", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = Ipv4Address::Parse(c.text);
        // Stops on a mismatch, so inside the branch below c.value is known to be set as well.
        ASSERT_EQ(parsed.has_value(), c.value.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->value, *c.value) << c.text;
            EXPECT_EQ(parsed->ToString(), c.text);
        }
    }
}

} // namespace
