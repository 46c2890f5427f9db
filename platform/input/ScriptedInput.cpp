/*
 * Plays a text script as input changes. Load reads a file and hands its text to Parse, which cuts
 * it into words line by line and lets ParseLine check them, so malformed lines fail before
 * anything plays. The constructor sorts the lines by time, and each Feed first advances the
 * running drags and then runs the lines that have come due. Changes go into an InputState, whose
 * next BeginFrame makes them visible, so drags count on one Feed per frame.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "platform/core/World.h"
#include "platform/time/Clock.h"

namespace platform {

namespace {

// Frame times are sums of small steps; a line is due when the clock is within this of it.
constexpr double Tolerance = 1e-6;
constexpr std::uintmax_t MaximumScriptBytes = 1 << 20;

class LineError : public std::runtime_error {
public:
    LineError(int line, const std::string& what) : std::runtime_error("line " + std::to_string(line) + ": " + what) {}
};

// Splits on whitespace, which includes the carriage return of a Windows line ending.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The whole text must be one finite number: "1.5x" stops early, "inf" parses but is not finite,
// and both give nullopt.
std::optional<double> Number(std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

class LineParser {
public:
    LineParser(int number, std::vector<std::string> words) : number(number), words(std::move(words)) {}

    double Seconds(std::size_t i, const char* what) const {
        const std::optional<double> v = Number(words[i]);
        if (!v || *v < 0) Fail("'" + words[i] + "' is not " + what + " in seconds");
        return *v;
    }
    ScriptedInput::Coordinate Coordinate(std::size_t i) const {
        std::string_view text = words[i];
        const bool percent = text.ends_with('%');
        if (percent) text.remove_suffix(1);
        const std::optional<double> v = Number(text);
        if (!v) Fail("'" + words[i] + "' is not a position (pixels, or a share of the screen with %)");
        // "50%" becomes 0.5 with percent set, "50" stays 50 pixels.
        return {static_cast<float>(percent ? *v / 100 : *v), percent};
    }
    ScriptedInput::Position Position(std::size_t i) const { return {Coordinate(i), Coordinate(i + 1)}; }
    int Finger(std::size_t i) const {
        if (i >= words.size()) return 0;
        int v = 0;
        const std::string& w = words[i];
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
        if (ec != std::errc() || end != w.data() + w.size() || v < 0)
            Fail("'" + w + "' is not a finger (a whole number from 0)");
        return v;
    }
    // The values after the command word, between min and max of them.
    void Arguments(std::size_t min, std::size_t max, const char* usage) const {
        // The three words before the values are "at", the time and the command. ParseLine has
        // checked that they exist; with fewer, the unsigned subtraction would wrap. "at 1 tap 5 6"
        // gives 5 - 3 = 2.
        const std::size_t n = words.size() - 3;
        if (n < min || n > max)
            Fail(words[2] + " takes " + usage + ", not " + std::to_string(n) + (n == 1 ? " value" : " values"));
    }
    [[noreturn]] void Fail(const std::string& what) const { throw LineError(number, what); }

    int number;
    std::vector<std::string> words;
};

// The built-in branches check the argument count before they read a value by index. Built-in names
// are compared first, so a program command called "tap" would not be reached.
ScriptedInput::Line ParseLine(const LineParser& p, const std::vector<std::string>& programCommands) {
    const auto& w = p.words;
    if (w.size() < 3 || w[0] != "at") p.Fail("expected 'at TIME COMMAND ...'");
    ScriptedInput::Line line;
    line.number = p.number;
    line.time = p.Seconds(1, "a time");
    const std::string& command = w[2];
    using Kind = ScriptedInput::Kind;
    if (command == "press" || command == "move" || command == "tap") {
        p.Arguments(2, 3, "X Y [finger]");
        line.kind = command == "press" ? Kind::Press : command == "move" ? Kind::Move : Kind::Tap;
        line.from = p.Position(3);
        line.finger = p.Finger(5);
    } else if (command == "release") {
        p.Arguments(0, 1, "[finger]");
        line.kind = Kind::Release;
        line.finger = p.Finger(3);
    } else if (command == "drag") {
        p.Arguments(5, 6, "X1 Y1 X2 Y2 SECONDS [finger]");
        line.kind = Kind::Drag;
        line.from = p.Position(3);
        line.to = p.Position(5);
        line.duration = p.Seconds(7, "a duration");
        line.finger = p.Finger(8);
    } else if (command == "wheel") {
        p.Arguments(1, 1, "an amount");
        const std::optional<double> v = Number(w[3]);
        if (!v) p.Fail("'" + w[3] + "' is not a wheel amount");
        line.kind = Kind::Wheel;
        line.wheel = static_cast<float>(*v);
    } else if (command == "key") {
        p.Arguments(1, 1, "a key name");
        line.kind = Kind::KeyDown;
        if (w[3] == "escape")
            line.key = Key::Escape;
        else if (w[3] == "return")
            line.key = Key::Return;
        else
            p.Fail("unknown key '" + w[3] + "' (escape or return)");
    } else if (std::find(programCommands.begin(), programCommands.end(), command) != programCommands.end()) {
        line.kind = Kind::Command;
        line.words.assign(w.begin() + 2, w.end());
    } else {
        p.Fail("unknown command '" + command + "'");
    }
    return line;
}

}  // namespace

std::vector<ScriptedInput::Line> ScriptedInput::Parse(std::string_view text,
                                                      const std::vector<std::string>& programCommands) {
    std::vector<Line> lines;
    int number = 0;
    while (!text.empty()) {
        const std::size_t eol = text.find('\n');
        std::string_view raw = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        // Blank and comment lines count too, so errors give the file's own line number.
        ++number;
        if (const std::size_t hash = raw.find('#'); hash != std::string_view::npos) raw = raw.substr(0, hash);
        std::vector<std::string> words = Words(raw);
        if (words.empty()) continue;
        lines.push_back(ParseLine(LineParser(number, std::move(words)), programCommands));
    }
    return lines;
}

std::vector<ScriptedInput::Line> ScriptedInput::Load(const std::string& path,
                                                     const std::vector<std::string>& programCommands) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) throw std::runtime_error("Cannot read the script '" + path + "': " + ec.message() + ".");
    if (size > MaximumScriptBytes) throw std::runtime_error("The script '" + path + "' is too large.");
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A stream that could not be opened has its fail bit set without the end-of-file bit.
    if (!in && !in.eof()) throw std::runtime_error("Cannot read the script '" + path + "'.");
    try {
        return Parse(text, programCommands);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

ScriptedInput::ScriptedInput(std::vector<Line> lines) : lines(std::move(lines)) {
    // The parameter of the same name has been moved from, hence this->lines. Nothing changes the
    // vector after this sort, so next can index it and drags can keep pointers into it.
    std::stable_sort(this->lines.begin(), this->lines.end(),
                     [](const Line& a, const Line& b) { return a.time < b.time; });
}

// With a screen 800 wide, "50%" gives 0.5 * 800 = 400. Pixels pass through and need no screen
// size.
Vector2 ScriptedInput::Resolve(const Position& p, int lineNumber) const {
    if ((p.x.percent || p.y.percent) && (screen.x <= 0 || screen.y <= 0))
        throw LineError(lineNumber, "a position in % needs the screen size");
    return {p.x.percent ? p.x.value * screen.x : p.x.value, p.y.percent ? p.y.value * screen.y : p.y.value};
}

void ScriptedInput::Run(const Line& line, InputState& input) {
    switch (line.kind) {
        case Kind::Press:
            input.Press(line.finger, Resolve(line.from, line.number));
            break;
        case Kind::Move:
            input.MoveTo(line.finger, Resolve(line.from, line.number));
            break;
        case Kind::Release:
            input.Release(line.finger);
            break;
        case Kind::Tap:
            input.Press(line.finger, Resolve(line.from, line.number));
            // Both fall between the same two frames; for a new touch InputState shows Began first
            // and Ended a frame later.
            input.Release(line.finger);
            break;
        case Kind::Drag:
            input.Press(line.finger, Resolve(line.from, line.number));
            drags.push_back({&line, false});
            break;
        case Kind::Wheel:
            input.Wheel(line.wheel);
            break;
        case Kind::KeyDown:
            input.KeyDown(line.key);
            break;
        case Kind::Command:
            Command.Invoke(line.words);
            break;
    }
}

// Makes one step per drag and call. A drag at 1 lasting 2 seconds is a quarter along at 1.5, since
// (1.5 - 1) / 2 = 0.25; the first call at 3 or later moves to the end, and the one after that
// releases.
void ScriptedInput::StepDrags(InputState& input, double time) {
    for (auto it = drags.begin(); it != drags.end();) {
        const Line& line = *it->line;
        if (it->atEnd) {
            input.Release(line.finger);
            // erase already returns the next drag, so the increment below is skipped.
            it = drags.erase(it);
            continue;
        }
        const Vector2 from = Resolve(line.from, line.number), to = Resolve(line.to, line.number);
        // With a clock that does not run back, a drag of zero seconds ends up here and so avoids
        // the division by its duration.
        if (time + Tolerance >= line.time + line.duration) {
            input.MoveTo(line.finger, to);
            it->atEnd = true;
        } else {
            input.MoveTo(line.finger, Vector2::Lerp(from, to, static_cast<float>((time - line.time) / line.duration)));
        }
        ++it;
    }
}

// The first call fixes the origin, so lines at time 0 run in it. After a long gap, the lines that
// came due all run in one call, in order. next moves on before a line runs, so a Command callback
// for the last line can already see Finished return true.
void ScriptedInput::Feed(InputState& input, double now) {
    if (!started) {
        started = true;
        start = now;
    }
    const double time = now - start;
    // Drags begun by earlier feeds step first, so a drag's press has a frame of its own.
    StepDrags(input, time);
    while (next < lines.size() && lines[next].time <= time + Tolerance) Run(lines[next++], input);
}

void ScriptedInput::Feed(World& world) { Feed(world.input, world.time.clock->MonotonicSeconds()); }

// The callback refers to this script and the world without owning them, and runs until the
// returned Subscription is reset or destroyed; discarding it detaches at once.
Subscription ScriptedInput::Attach(World& world) {
    return world.BeforeInput.Subscribe([this, &world] { Feed(world); });
}

}  // namespace platform
