#pragma once

#include <cstdint>

// A scavenger slot card: bought or not, empty, preparing a trip, or holding a hobo out or back.
enum class ScavengingSlotState : std::int32_t { Locked = 0, Open = 1, Preparing = 2, Sent = 3 };
