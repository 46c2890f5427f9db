/*
 * Turns colours and durations into text, and tells a touch that stayed in place from one that
 * moved. The functions keep no state but the screen diagonal, which is measured once and then
 * reused. The waiting-time text is built on the waiting-time value, so both agree on the seconds
 * left.
 */
#include "framework/helpers/Conversion.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"

float Conversion::ScreenDiagonal() {
    static const float diagonal = std::hypot(static_cast<float>(platform::Screen::Width()),
                                             static_cast<float>(platform::Screen::Height()));
    return diagonal;
}

std::string Conversion::ConvertColorToHex(platform::Color color) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (float channel : {color.r, color.g, color.b}) {
        // The clamp keeps the byte within 0..255, so both digit lookups stay inside the table. A
        // channel of 0.2 gives 51, which is 3 * 16 + 3 and reads "33".
        const int byte = platform::Mathf::RoundToInt(platform::Mathf::Clamp01(channel) * 255.0);
        out += digits[byte >> 4];
        out += digits[byte & 15];
    }
    return out;
}

std::string Conversion::ConvertSecondsToDate(float seconds, bool spacing) {
    // Rounding to milliseconds first absorbs float error: 59.9996 s becomes 60000 ms and reads
    // "1m0s", while 59.9 s still reads "59s".
    const std::int64_t totalMs = std::llround(static_cast<double>(seconds) * 1000.0);
    const std::int64_t totalSeconds = totalMs / 1000;   // toward zero, as a duration's parts are
    const std::int64_t days = totalSeconds / 86400;
    const std::int64_t hours = totalSeconds / 3600 % 24;
    const std::int64_t minutes = totalSeconds / 60 % 60;
    const std::int64_t secs = totalSeconds % 60;
    const char* gap = spacing ? " " : "";
    auto part = [&](std::int64_t v, char unit) { return std::to_string(v) + unit + gap; };
    // The largest unit above zero decides where the text starts; the smaller ones follow even when
    // zero, so 86400 s reads "1d0h0m0s".
    if (days > 0) return part(days, 'd') + part(hours, 'h') + part(minutes, 'm') + part(secs, 's');
    if (hours > 0) return part(hours, 'h') + part(minutes, 'm') + part(secs, 's');
    if (minutes > 0) return part(minutes, 'm') + part(secs, 's');
    return part(secs, 's');
}

float Conversion::GetWaitingTimeValue(float completePrecent, float productionTime) {
    return (productionTime - completePrecent * productionTime) * 60.0f;
}

std::string Conversion::GetWaitingTimeText(float completePrecent, float productionTime) {
    // With a quarter of a 2-minute job done, 90 s are left: ceil(1.5) - 1 gives 1 minute, and the
    // remaining 30 s make "1m 30s".
    float rest = GetWaitingTimeValue(completePrecent, productionTime);
    // Whole minutes are taken only while more than a minute is left, so 60 s reads "0m 60s".
    const int minutes = rest > 60 ? static_cast<int>(std::ceil(rest / 60.0f)) - 1 : 0;
    rest -= static_cast<float>(minutes) * 60.0f;
    return std::to_string(minutes) + "m " + std::to_string(static_cast<int>(rest)) + "s";
}

bool Conversion::TouchInTreschold(platform::Vector3 touch0, float touchThreshold) {
    if (platform::Input::TouchCount() == 0) throw std::logic_error("There is no touch for calculate.");
    const platform::Vector2 now = platform::Input::GetTouch(0).position;
    // On a 600 by 800 screen the diagonal is 1000 pixels, so a move of 20 pixels counts as 0.02
    // and passes a threshold of 0.03.
    return platform::Vector2::Distance(now, touch0.XY()) / ScreenDiagonal() < touchThreshold;
}
