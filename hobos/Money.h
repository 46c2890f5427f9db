#pragma once

#include <cstdint>

// What a price is paid in.
namespace Money {

enum class Prices : std::int32_t { cans = 0, tokens = 1, money = 2 };

}  // namespace Money
