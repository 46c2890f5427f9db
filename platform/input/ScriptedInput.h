#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/events/Hook.h"
#include "platform/events/Subscription.h"
#include "platform/input/Input.h"
#include "platform/math/Vector.h"

namespace platform {

class World;

// Input played from a script, for tests, demos and the --script flag. One command a line:
//
//   # a comment, also after a command (so no argument holds a #)
//   at 0.5 press X Y [finger]     a finger goes down (finger 0, the mouse, when left out)
//   at 0.6 move X Y [finger]      a held finger moves
//   at 0.7 release [finger]
//   at 1 drag X1 Y1 X2 Y2 SECONDS [finger]
//   at 2 tap X Y [finger]         press and release at once
//   at 3 wheel 1                  positive zooms in
//   at 4 key escape               or return
//   at 5 screenshot shot.png      any other word that the program allows: passed to Command
//
// Times are seconds of real time since the first Feed. A position is window pixels
// (origin top left, y down) or, with a trailing %, a share of the screen's width or
// height: "50% 100%" is the middle of the bottom edge; each coordinate chooses alone.
//
// A drag moves one step a frame: the press, then a move every frame along the line
// until its time is up, the last at the end point, then the release a frame later.
// Lines run in the order of their times, lines of the same time in file order.
class ScriptedInput {
public:
    struct Coordinate {
        float value = 0;
        bool percent = false;
    };
    struct Position {
        Coordinate x, y;
    };
    enum class Kind { Press, Move, Release, Drag, Tap, Wheel, KeyDown, Command };
    // One parsed line.
    struct Line {
        int number = 0;
        double time = 0;
        Kind kind = Kind::Press;
        Position from, to;    // to: the end of a drag
        double duration = 0;  // of a drag
        int finger = 0;
        float wheel = 0;
        Key key = Key::Escape;
        std::vector<std::string> words;  // a program command and its arguments
    };

    // Fails (std::runtime_error naming the line) on a malformed line, an unknown key, or a
    // command that is neither built in nor among programCommands.
    static std::vector<Line> Parse(std::string_view text, const std::vector<std::string>& programCommands = {});
    // Parse on a file's text; failures name the file.
    static std::vector<Line> Load(const std::string& path, const std::vector<std::string>& programCommands = {});

    explicit ScriptedInput(std::vector<Line> lines);
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    // Program commands as their lines reach their time, words[0] being the command.
    Hook<const std::vector<std::string>&> Command;

    // The screen that % positions are shares of; needed before such a line runs.
    void SetScreenSize(Vector2 size) { screen = size; }

    // Feeds every change due by `now`, seconds on any clock; the first call starts the
    // script. They show in the frames that follow (InputState::BeginFrame).
    void Feed(InputState& input, double now);
    // Feeds the world's input for its next Step, which then sees the changes: call it
    // right before World::Step, once the clock has moved.
    void Feed(World& world);
    // Feeds from the world's BeforeInput hook at every Step, so each change shows in the
    // same frame as with Feed(World&). The subscription must not outlive the script.
    [[nodiscard]] Subscription Attach(World& world);

    // Every line has run and every drag has ended.
    bool Finished() const { return next == lines.size() && drags.empty(); }

private:
    struct Drag {
        const Line* line;
        bool atEnd;  // the last move is made; the release comes next
    };
    void Run(const Line& line, InputState& input);
    void StepDrags(InputState& input, double time);
    Vector2 Resolve(const Position& p, int lineNumber) const;

    std::vector<Line> lines;  // in order of time, then of the file
    std::size_t next = 0;
    std::vector<Drag> drags;
    bool started = false;
    double start = 0;
    Vector2 screen;
};

}  // namespace platform
