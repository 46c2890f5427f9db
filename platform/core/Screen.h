#pragma once

namespace platform {

// The size of the window (or the headless screen) in pixels; the backend sets it.
class Screen {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    static void SetSize(int w, int h) {
        width = w;
        height = h;
    }

private:
    static inline int width = 540;
    static inline int height = 960;
};

} // namespace platform
