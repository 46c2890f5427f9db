#include "platform/math/Mathf.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace platform {

namespace {
template <class T>
T RoundChecked(double v) {
    double r = Mathf::RoundHalfEven(v);
    // The upper bound of a 64-bit range is not representable as a double; compare against 2^63.
    constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double hiExclusive = -lo;
    if (!(r >= lo && r < hiExclusive))
        throw std::out_of_range("Value " + std::to_string(v) + " is outside the range of the target integer type.");
    return static_cast<T>(r);
}
} // namespace

int Mathf::RoundToInt(double v) { return RoundChecked<int>(v); }
std::int64_t Mathf::RoundToLong(double v) { return RoundChecked<std::int64_t>(v); }

} // namespace platform
