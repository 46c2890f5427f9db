#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

// Text and number conversions shared by the panels, and the tap-or-drag test.
class Conversion {
public:
    // The screen's diagonal in pixels, read once at the first use.
    static float ScreenDiagonal();

    // RRGGBB in upper-case hex, no alpha, no '#'.
    static std::string ConvertColorToHex(platform::Color color);
    // "1d2h3m4s", or with spacing "1d 2h 3m 4s "; leading zero units are left out.
    static std::string ConvertSecondsToDate(float seconds, bool spacing);
    // Seconds left of a job of productionTime minutes that is completePrecent done (0..1).
    static float GetWaitingTimeValue(float completePrecent, float productionTime);
    // The same as "<minutes>m <seconds>s".
    static std::string GetWaitingTimeText(float completePrecent, float productionTime);
    // True while the first touch is within touchThreshold of touch0, relative to the
    // screen diagonal. Fails when no touch is down.
    static bool TouchInTreschold(platform::Vector3 touch0, float touchThreshold);
};
