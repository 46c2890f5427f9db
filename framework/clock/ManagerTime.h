#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/events/Hook.h"
#include "platform/net/Dns.h"

// The game clock: whole Unix seconds from an NTP server, taken once per run and
// advanced by the real time since. Survives scene loads.
class ManagerTime : public platform::Component {
public:
    static constexpr int TIME_GET_TRIES = 2147483647;
    static constexpr double RETRY_TIMEOUT = 1.0;      // real seconds between tries
    static constexpr int RECEIVE_TIMEOUT_MS = 2000;

    // Editor-set.
    bool allowLocalTime = false;        // authoring switch: the device clock counts as valid
    std::string ntpServer = "pool.ntp.org";
    std::uint16_t ntpPort = 123;
    // The name lookup of NTPTime; tests give a name several loopback addresses with it.
    std::function<std::vector<platform::Ipv4Address>(const std::string&)> resolve = platform::Dns::Resolve;

    std::int64_t lastSyncedTime = 0;    // Unix seconds of the server's answer
    int failedTries = 0;                // exchanges of this run that got no valid answer
    double lastSyncTime = 0;            // real time since start-up when it was applied; > 0 once synchronised
    platform::RoutineHandle timeUpdater;
    platform::Hook<> Updated;           // the synchronisation ended

    // The synchronised time, or the device's UTC clock before that. Fails without an instance.
    static std::int64_t Now();
    static bool IsValid();
    // The whole seconds from `last` to now for a clock-stepped system, `last` becoming now; 0 while
    // the clock is not valid, on the first step (last 0, which only stores now), and while a clock
    // that went back has not passed `last` again. `last` is stored before the caller steps, so a
    // step that throws is not applied again on the next frame.
    // In double, so that a stored time from far off cannot overflow the gap.
    static double StepSince(std::int64_t& last);
    static platform::Hook<>& OnUpdate();

    void OnCreate() override;
    void OnFirstFrame() override;

    void TryUpdate();
    // One exchange: milliseconds since 1900, or 0 on any failure (logged). Blocking.
    std::uint64_t NTPTime(int tryNumber) const;
    // One exchange with the server, asking its tryNumber-th address (modulo their count); the
    // server's transmit time in milliseconds since 1900. Blocking; throws on any failure.
    static std::uint64_t AskServer(const std::vector<platform::Ipv4Address>& addresses, std::uint16_t port,
                                   int tryNumber);

private:
    platform::Routine NTPTimeGetter();
};
