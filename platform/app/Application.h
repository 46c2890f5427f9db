#pragma once

namespace platform {

// What the game asks of the application as a whole.
class Application {
public:
    // Frames per second the frame loop aims at; 0 or less leaves it to the display.
    static int TargetFrameRate() { return targetFrameRate; }
    static void SetTargetFrameRate(int fps) { targetFrameRate = fps; }

private:
    static inline int targetFrameRate = 60;
};

} // namespace platform
