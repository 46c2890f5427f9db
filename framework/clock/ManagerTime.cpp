/*
 * Asks an NTP server for the time on a worker thread, tries again after each failure, and derives
 * the current time from the one accepted answer. NTPTimeGetter runs in the frame loop and starts
 * NTPTime for each try; NTPTime turns the exceptions of AskServer into 0, and the synchronised
 * fields are written back in the frame loop. The static readers go through the published instance,
 * so OnCreate has to run before Now or OnUpdate.
 */
#include "framework/clock/ManagerTime.h"

#include <chrono>
#include <future>
#include <random>
#include <stdexcept>

#include "framework/clock/NtpPacket.h"
#include "framework/registries/Static_Managers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/net/UdpSocket.h"
#include "platform/time/Time.h"

double ManagerTime::StepSince(std::int64_t& last) {
    if (!IsValid()) return 0;
    const std::int64_t now = Now();
    if (last == 0) {
        last = now;
        return 0;
    }
    // Leaving last alone loses no time: with last at 100, a clock set back to 90 yields 0 until it
    // reads 101, which yields 1.
    if (last >= now) return 0;
    const double elapsed = static_cast<double>(now) - static_cast<double>(last);
    last = now;
    return elapsed;
}

std::int64_t ManagerTime::Now() {
    const ManagerTime* clock = Static_Managers::ManagerTime();
    if (!clock) throw std::logic_error("The game clock is read before ManagerTime exists.");
    // An answer of 1000 applied at real time 5.0 reads as 1007 at 12.7, since the cast drops the
    // fraction of 7.7.
    if (clock->lastSyncTime > 0)
        return clock->lastSyncedTime +
               static_cast<std::int64_t>(platform::Time::RealtimeSinceStartup() - clock->lastSyncTime);
    return platform::Time::UtcNowSeconds();
}

bool ManagerTime::IsValid() {
    const ManagerTime* clock = Static_Managers::ManagerTime();
    return clock && (clock->lastSyncTime > 0 || clock->allowLocalTime);
}

platform::Hook<>& ManagerTime::OnUpdate() {
    ManagerTime* clock = Static_Managers::ManagerTime();
    if (!clock) throw std::logic_error("ManagerTime does not exist.");
    return clock->Updated;
}

void ManagerTime::OnCreate() {
    Static_Managers::Publish(*this);
    lastSyncedTime = 0;
    lastSyncTime = 0;
    failedTries = 0;
    platform::World::Get().DontDestroyOnLoad(gameObject());
}

void ManagerTime::OnFirstFrame() { TryUpdate(); }

void ManagerTime::TryUpdate() {
    // Calling this again during a run or after a synchronisation changes nothing, so two routines
    // never write the fields side by side.
    if (allowLocalTime || timeUpdater.IsRunning() || lastSyncTime > 0) return;
    timeUpdater = StartRoutine(NTPTimeGetter());
}

std::uint64_t ManagerTime::AskServer(const std::vector<platform::Ipv4Address>& addresses, std::uint16_t port,
                                     int tryNumber) {
    if (addresses.empty()) throw std::runtime_error("the time server's name has no address");
    // With three addresses, tries 0 to 3 ask addresses 0, 1, 2 and 0, so a dead one costs a single
    // try.
    const platform::Endpoint server{addresses[static_cast<std::size_t>(tryNumber) % addresses.size()], port};
    // Our transmit stamp is random so that an answer can be told from a stray datagram.
    std::random_device rd;
    const std::uint64_t stamp = (static_cast<std::uint64_t>(rd()) << 32) | rd();
    const auto request = NtpPacket::MakeRequest(stamp);
    platform::UdpSocket socket;
    socket.SendTo(server, request);
    // One deadline covers the whole loop: skipped datagrams use up the time left and cannot
    // prolong the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(RECEIVE_TIMEOUT_MS);
    std::string refused;  // why the last answer of the server was not taken
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            throw std::runtime_error(refused.empty() ? "no answer from " + server.ToString() + " in time"
                                                     : "no valid answer from " + server.ToString() +
                                                           " in time; its answer was refused: " + refused);
        const auto answer = socket.ReceiveFrom(static_cast<int>(left.count()));
        // Datagrams from elsewhere, or that do not answer this request, are skipped.
        if (answer.sender != server) continue;
        if (auto ms = NtpPacket::ReadTransmitMillis(answer.bytes, stamp)) return *ms;
        refused = NtpPacket::Refusal(answer.bytes, stamp);
        platform::Log::Message("The time server's answer was refused: " + refused + ".");
    }
}

std::uint64_t ManagerTime::NTPTime(int tryNumber) const {
    try {
        return AskServer(resolve(ntpServer), ntpPort, tryNumber);
    } catch (const std::exception& e) {
        platform::Log::Message("Could not get NTP time");
        platform::Log::Message(e.what());
        // 0 cannot be mistaken for a time, because ExtendEra makes the seconds of an accepted
        // answer at least 2^31.
        return 0;
    }
}

platform::Routine ManagerTime::NTPTimeGetter() {
    lastSyncedTime = 0;
    lastSyncTime = 0;
    for (int counter = 0;; ) {
        // Tested before the increment, so counter stops at the largest int instead of overflowing.
        // Subscribers are told here too, though the clock is still not synchronised.
        if (counter == TIME_GET_TRIES) {
            Updated.Invoke();
            co_return;
        }
        // The blocking exchange runs on a worker; the frame loop goes on meanwhile.
        auto exchange = std::async(std::launch::async, [this, counter] { return NTPTime(counter); });
        // Polled with a zero wait, because get() would block the frame until the exchange has
        // ended.
        co_await platform::WaitUntil([&] { return exchange.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        const std::uint64_t result = exchange.get();
        ++counter;
        co_await platform::WaitRealtime(RETRY_TIMEOUT);
        if (result == 0) {
            ++failedTries;
            continue;
        }
        // Both fields are set before Updated is raised, because a subscriber that asks IsValid
        // must already find lastSyncTime above 0.
        lastSyncedTime = NtpPacket::MillisToUnixSeconds(result);
        lastSyncTime = platform::Time::RealtimeSinceStartup();
        Updated.Invoke();
        co_return;
    }
}
