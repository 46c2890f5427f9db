#include <gtest/gtest.h>

#include "framework/clock/ManagerTime.h"
#include "framework/clock/NtpPacket.h"
#include "tests/support/FakeNtpServer.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/StepUntil.h"

namespace {

using testsupport::FakeNtpServer;

class ManagerTimeTest : public testsupport::WorldTest {
protected:
    static constexpr std::int64_t serverUnix = 1798257600;   // 2026-12-26 04:00 UTC
    FakeNtpServer server{serverUnix * 1000 + 250};

    ManagerTime& MakeClock(bool local = false) {
        auto& t = headless.Create("Clock").AddComponent<ManagerTime>();
        t.ntpServer = "127.0.0.1";
        t.ntpPort = server.Port();
        t.allowLocalTime = local;
        return t;
    }
    // The exchange runs on a worker in real time (a check-failing answer is waited out for
    // the two-second time-out).
    void StepUntil(const std::function<bool()>& done) { testsupport::StepUntil(headless, done); }
};

TEST_F(ManagerTimeTest, SynchronisesOnceAndAppliesTheAnswerOneRealSecondLater) {
    headless.clock().SetUtcUnixMillis(1'000'000'000'000);   // a device clock far off
    auto& clock = MakeClock();
    int updates = 0;
    auto sub = clock.Updated.Subscribe([&] { ++updates; });
    EXPECT_FALSE(ManagerTime::IsValid());
    EXPECT_EQ(ManagerTime::Now(), 1'000'000'000);   // before: the device's clock
    headless.Step();
    StepUntil([&] { return server.requests > 0; });
    const double asked = platform::Time::RealtimeSinceStartup();
    StepUntil([&] { return ManagerTime::IsValid(); });
    ASSERT_TRUE(ManagerTime::IsValid());
    EXPECT_GE(platform::Time::RealtimeSinceStartup() - asked, ManagerTime::RETRY_TIMEOUT);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(ManagerTime::Now(), serverUnix);
    headless.RunFor(10.5, 0.5);
    EXPECT_EQ(ManagerTime::Now(), serverUnix + 10);   // advances by real time only
    headless.clock().SetUtcUnixMillis(0);               // a later device clock change has no effect
    EXPECT_EQ(ManagerTime::Now(), serverUnix + 10);
    headless.RunFor(5, 0.5);
    EXPECT_EQ(server.requests, 1);                      // never asked again in this run
}

TEST_F(ManagerTimeTest, AnAnswerThatFailsTheChecksIsRetried) {
    server.answerWrongOrigin = true;
    MakeClock();
    StepUntil([&] { return server.requests >= 2; });
    EXPECT_GE(server.requests, 2);
    EXPECT_FALSE(ManagerTime::IsValid());
    EXPECT_TRUE(headless.log().Contains("Could not get NTP time"));
    server.answerWrongOrigin = false;
    StepUntil([&] { return ManagerTime::IsValid(); });
    EXPECT_EQ(ManagerTime::Now(), serverUnix);
}

TEST_F(ManagerTimeTest, TheLocalClockSwitchNeedsNoExchange) {
    headless.clock().SetUtcUnixMillis(1'700'000'000'500);
    MakeClock(/*local=*/true);
    headless.StepFrames(20);
    EXPECT_TRUE(ManagerTime::IsValid());
    EXPECT_EQ(ManagerTime::Now(), 1'700'000'000);
    EXPECT_EQ(server.requests, 0);
}

// A name with three addresses, each served by its own server on one shared port; each
// answers with a time of its own, so an answer tells which address was asked. The
// system's resolver cannot give a name several loopback addresses without a changed
// hosts file, so the lookup is the clock's replaceable one.
class ManagerTimeAddressesTest : public ManagerTimeTest {
protected:
    static constexpr const char* Host = "ntp.shelter.test";
    FakeNtpServer first{(serverUnix + 0) * 1000, "127.0.0.1"};
    FakeNtpServer second{(serverUnix + 100) * 1000, "127.0.0.2", first.Port()};
    FakeNtpServer third{(serverUnix + 200) * 1000, "127.0.0.3", first.Port()};

    ManagerTime& MakeClockOnHost() {
        auto& t = MakeClock();
        t.ntpServer = Host;
        t.ntpPort = first.Port();
        t.resolve = [](const std::string& host) {
            EXPECT_EQ(host, Host);
            return std::vector<platform::Ipv4Address>{{0x7F000001u}, {0x7F000002u}, {0x7F000003u}};
        };
        return t;
    }
};

TEST_F(ManagerTimeAddressesTest, EachTryAsksTheAddressAtItsNumberModuloTheCount) {
    const ManagerTime& clock = MakeClockOnHost();
    const struct {
        int tryNumber;
        int address;   // 0, 1, 2: the server asked
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 1}, {3000, 0}, {ManagerTime::TIME_GET_TRIES - 1, 0}};
    for (const auto& c : cases) {
        const std::uint64_t millis = clock.NTPTime(c.tryNumber);
        ASSERT_NE(millis, 0u) << "try " << c.tryNumber;
        EXPECT_EQ(NtpPacket::MillisToUnixSeconds(millis), serverUnix + 100 * c.address) << "try " << c.tryNumber;
    }
    EXPECT_EQ(first.requests + second.requests + third.requests, static_cast<int>(std::size(cases)));
}

TEST_F(ManagerTimeAddressesTest, TheRetriesWalkTheResolvedAddresses) {
    first.silent = true;   // the first address is down: the second try goes to the next one
    MakeClockOnHost();
    StepUntil([&] { return ManagerTime::IsValid(); });
    ASSERT_TRUE(ManagerTime::IsValid());
    EXPECT_EQ(ManagerTime::Now(), serverUnix + 100);
    EXPECT_EQ(first.requests, 1);
    EXPECT_EQ(second.requests, 1);
    EXPECT_EQ(third.requests, 0);
}

TEST_F(ManagerTimeTest, AnAnswerFromAnotherAddressThanTheOneAskedIsIgnored) {
    // The server listens on every local address, so a request to 127.0.0.2 reaches it,
    // but it answers from 127.0.0.1.
    auto& clock = MakeClock();
    clock.ntpServer = "127.0.0.2";
    EXPECT_EQ(clock.NTPTime(0), 0u);
    EXPECT_EQ(server.requests, 1);
    EXPECT_TRUE(headless.log().Contains("Could not get NTP time"));
}

} // namespace
