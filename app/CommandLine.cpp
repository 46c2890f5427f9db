/*
 * Reads the argument list in one pass from left to right; a flag that takes a value also consumes
 * the argument after it. An argument it cannot accept ends the pass with std::invalid_argument,
 * whose text main prints above the usage. Numbers share one strict parser, and the rule that ties
 * two flags together is checked after the pass, so their order does not matter.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <stdexcept>

namespace {
// For an unsigned T from_chars accepts no minus sign, so "--seed -1" is refused instead of
// wrapping round to a huge number.
template <class T>
T ParseNumber(const std::string& flag, const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: ec catches text without digits and values outside T, such as 70000
    // for the 16-bit port; end catches a tail, as in "12x", where 12 parses and end stops at the
    // x.
    if (ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(flag + " needs a whole number, not '" + text + "'.");
    return value;
}
} // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    cl.launch.tutorial = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so that the loop does not read it as a flag. The value is taken
        // as it stands: "--script --headless" makes "--headless" the script's name. The reference
        // a still names the flag for the messages.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value.");
            return args[++i];
        };
        if (a == "--headless") cl.headless = true;
        else if (a == "--frames") {
            cl.frames = ParseNumber<std::int64_t>(a, value());
            if (*cl.frames < 0) throw std::invalid_argument("--frames must not be negative.");
        } else if (a == "--data-dir") cl.dataDir = value();
        else if (a == "--seed") cl.seed = ParseNumber<std::uint64_t>(a, value());
        else if (a == "--script") cl.script = value();
        else if (a == "--local-clock") cl.launch.localClock = true;
        else if (a == "--no-tutorial") cl.launch.tutorial = false;
        else if (a == "--ntp-server") {
            // HOST or HOST:PORT
            const std::string& v = value();
            // "host:123" splits into "host" and 123. Without a colon, substr(0, npos) takes the
            // whole text and the port keeps its default; "host:" leaves an empty port text, which
            // ParseNumber refuses.
            const auto colon = v.rfind(':');
            cl.launch.ntpServer = v.substr(0, colon);
            if (colon != std::string::npos) cl.launch.ntpPort = ParseNumber<std::uint16_t>(a, v.substr(colon + 1));
            if (cl.launch.ntpServer.empty()) throw std::invalid_argument("--ntp-server needs a host name.");
        }
        else if (a == "--screenshot") cl.screenshot = value();
        else if (a == "--check-time-server") cl.checkTimeServer = true;
        else if (a == "--help" || a == "-h") cl.help = true;
        else throw std::invalid_argument("Unknown argument '" + a + "'.");
    }
    if (cl.headless && !cl.screenshot.empty())
        throw std::invalid_argument("--screenshot needs the window; it cannot be used with --headless.");
    return cl;
}

const char* CommandLine::Usage() {
    return "usage: shelter [--headless] [--frames N] [--data-dir DIR] [--seed N] [--script FILE] [--screenshot FILE]\n"
           "               [--ntp-server HOST[:PORT]] [--local-clock] [--no-tutorial]\n"
           "               [--check-time-server]\n"
           "  --headless         run without a window or sound\n"
           "  --frames N         stop after N frames\n"
           "  --data-dir DIR     keep the save and the settings in DIR\n"
           "  --seed N           seed the random source (for repeatable runs)\n"
           "  --script FILE      play scripted input (taps, drags, keys, screenshot FILE, quit,\n"
           "                     attack KIND [COUNT] to start a fight, drop RESOURCE AMOUNT to\n"
           "                     credit a resource and show it flying in, lootbox ID [COUNT] to\n"
           "                     open lootboxes)\n"
           "  --screenshot FILE  write the last frame as PNG when the game ends\n"
           "  --ntp-server HOST[:PORT]  the time server (default pool.ntp.org)\n"
           "  --local-clock      trust the computer's clock instead of a time server\n"
           "  --no-tutorial      play without the tutorial\n"
           "  --check-time-server  ask the time server once, say whether it answered, and exit\n"
           "                     (0: it answered; 1: it did not)\n";
}
