/*
 * Checks ManagerTime against a real chronyd: the game stays frozen until the clock is synchronised
 * and then runs. ChronyServer configures, starts and stops the daemon, and is asked for a usable
 * answer before the game objects exist. Where chronyd cannot run or does not answer, the test is
 * skipped.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "framework/camera/ManagerCamera.h"
#include "framework/clock/ManagerTime.h"
#include "framework/clock/NtpPacket.h"
#include "framework/connection/ManagerConnection.h"
#include "framework/registries/Static_Managers.h"
#include "platform/net/UdpSocket.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/StepUntil.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* Chronyd = "/usr/sbin/chronyd";

// Whole seconds since 1970, the unit in which the test compares ManagerTime::Now.
std::int64_t SystemUnixSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// chronyd serving the system's clock on a port of 127.0.0.1, with a configuration of
// its own in a temporary folder: no upstream servers, and -x so that it never sets the
// clock. Stopped when destroyed.
class ChronyServer {
public:
    ChronyServer() {
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/shelter-chrony-XXXXXX";
        if (!::mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
        dir = pattern;
        {
            // The inner block closes the probe's socket before chronyd starts; while it was open,
            // chronyd could not bind the port.
            platform::UdpSocket probe;   // a port that is free now
            port = probe.LocalPort();
        }
        const std::string conf = dir + "/chrony.conf";
        // The unnamed stream is closed at the end of this statement, so the file is complete when
        // chronyd reads it. "local stratum 8" lets chronyd serve time without an upstream source,
        // and "cmdport 0" turns off its command port, which another chronyd might hold.
        std::ofstream(conf) << "port " << port << "\n"
                            << "bindaddress 127.0.0.1\n"
                            << "allow 127.0.0.1\n"
                            << "local stratum 8\n"
                            << "driftfile " << dir << "/drift\n"
                            << "pidfile " << dir << "/chronyd.pid\n"
                            << "cmdport 0\n";
        // With -d chronyd stays in the foreground, so the child process is the daemon itself and
        // can be waited for and stopped. The -l file is the one Log reads.
        process = std::make_unique<testsupport::ChildProcess>(
            std::vector<std::string>{Chronyd, "-x", "-d", "-f", conf, "-l", dir + "/chronyd.log"});
    }
    ~ChronyServer() {
        // The daemon goes first, because its pid, drift and log files are in the folder removed
        // next.
        process.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    std::uint16_t Port() const { return port; }

    // Waits for a first answer that passes the client's checks; nullopt when one came, else
    // why none did (chronyd ended, or stayed silent).
    std::optional<std::string> WhyNotServing() {
        platform::UdpSocket socket;
        const platform::Endpoint server{platform::Ipv4Address::Loopback(), port};
        // Twenty attempts of at most 500 ms each make the ten seconds named in the message below.
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (auto status = process->Wait(0))
                return "chronyd ended with status " + std::to_string(*status) + ": " + Log();
            // Each attempt has a stamp of its own, which an NTP server sends back in its answer. A
            // late answer to an earlier request can thus be told from the current one.
            const std::uint64_t stamp = 0x5348454C54455200ULL + static_cast<std::uint64_t>(attempt);
            socket.SendTo(server, NtpPacket::MakeRequest(stamp));
            try {
                const auto answer = socket.ReceiveFrom(500);
                // An answer that yields no time is not the end; the next attempt asks again.
                if (NtpPacket::ReadTransmitMillis(answer.bytes, stamp)) return std::nullopt;
            } catch (const std::exception&) {
                // not up yet
            }
        }
        return "chronyd gave no answer within ten seconds: " + Log();
    }

private:
    std::string Log() const {
        std::ifstream in(dir + "/chronyd.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string dir;
    std::uint16_t port = 0;
    std::unique_ptr<testsupport::ChildProcess> process;
};

TEST(ChronyTest, TheClockSynchronisesWithARealNtpServerAndTheFreezeLifts) {
    if (::access(Chronyd, X_OK) != 0) GTEST_SKIP() << Chronyd << " is not installed";
    if (::geteuid() != 0) GTEST_SKIP() << "chronyd runs only as root";
    ChronyServer chrony;
    // A daemon that will not serve says nothing about the game's clock, so the test is skipped
    // with the reason and does not fail.
    if (auto why = chrony.WhyNotServing()) GTEST_SKIP() << *why;

    testsupport::HeadlessWorld headless;
    auto& clock = headless.Create("ManagerTime").AddComponent<ManagerTime>();
    clock.ntpServer = "127.0.0.1";
    clock.ntpPort = chrony.Port();
    ManagerCamera* camera = nullptr;
    {
        platform::World::CreationBatch batch(headless.world());
        camera = &headless.Create("ManagerCamera").AddComponent<ManagerCamera>();
        auto& scripts = headless.Create("ManagerScripts");
        scripts.AddComponent<Static_Managers>().managerCamera = camera;
        scripts.AddComponent<ManagerConnection>();
    }
    // One short step shows the state before synchronisation: no valid time, a time scale of 0 and
    // the camera locked for the connection.
    headless.Step(0.1);
    EXPECT_FALSE(ManagerTime::IsValid());
    EXPECT_EQ(platform::Time::TimeScale(), 0);
    EXPECT_TRUE(camera->locker.Holds(CameraLocker::LockType::CONNECTION));

    ASSERT_TRUE(testsupport::StepUntil(headless, [] { return ManagerTime::IsValid(); }));
    // The tolerance of two seconds covers the rounding to whole seconds and the time that passes
    // between the two readings.
    EXPECT_NEAR(static_cast<double>(ManagerTime::Now()), static_cast<double>(SystemUnixSeconds()), 2.0);
    EXPECT_EQ(platform::Time::TimeScale(), 1);
    EXPECT_TRUE(camera->locker.IsUnlocked());
    EXPECT_FALSE(headless.log().Contains("Could not get NTP time"));
}

} // namespace
