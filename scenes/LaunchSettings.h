#pragma once

#include <cstdint>
#include <string>

// What the command line tells the scenes.
struct LaunchSettings {
    std::string ntpServer = "pool.ntp.org";
    std::uint16_t ntpPort = 123;
    bool localClock = false;   // the device clock counts as valid: for machines without internet
    bool tutorial = false;     // new players get the tutorial; the game's command line turns it on
};
