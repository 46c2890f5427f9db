#pragma once

// Conversions between stored integer flags and truth values.
struct Helpers {
    static bool ToBool(int i) { return i == 1; }
    static int ToInt(bool b) { return b ? 1 : 0; }
};
