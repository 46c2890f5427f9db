#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "framework/clock/ManagerTime.h"
#include "framework/clock/NtpPacket.h"
#include "platform/net/UdpSocket.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// A one-thread NTP server on loopback that answers every request with a fixed time,
// or with a reply that fails the checks when told to.
class FakeNtpServer {
public:
    explicit FakeNtpServer(std::int64_t unixMillis) : answerMillis(unixMillis), thread([this] { Serve(); }) {}
    ~FakeNtpServer() {
        stop = true;
        thread.join();
    }
    std::uint16_t Port() const { return socket.LocalPort(); }
    std::atomic<int> requests{0};
    std::atomic<bool> answerWrongOrigin{false};
    std::atomic<bool> silent{false};

private:
    void Serve() {
        while (!stop) {
            platform::Datagram d;
            try {
                d = socket.ReceiveFrom(50);
            } catch (const std::exception&) {
                continue;
            }
            ++requests;
            if (silent || d.bytes.size() < 48) continue;
            NtpPacket::Bytes reply{};
            reply[0] = 0x1C;   // version 3, server mode
            reply[1] = 2;
            for (int i = 0; i < 8; ++i) reply[24 + i] = d.bytes[40 + i];   // echo the origin
            if (answerWrongOrigin) reply[24] ^= 0xFF;
            const std::uint64_t t = NtpPacket::TimestampFromUnixMillis(answerMillis);
            for (int i = 0; i < 8; ++i) reply[40 + i] = static_cast<std::uint8_t>(t >> (56 - 8 * i));
            socket.SendTo(d.sender, reply);
        }
    }
    platform::UdpSocket socket;
    std::int64_t answerMillis;
    std::atomic<bool> stop{false};
    std::thread thread;
};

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
    // Steps frames of 0.1 s of clock time until done; the exchange runs on a worker in real
    // time (a check-failing answer is waited out for the two-second time-out), so this sleeps too.
    void StepUntil(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            headless.Step(0.1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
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

} // namespace
