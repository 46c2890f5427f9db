/*
 * Sends every line through one process-wide sink, with a mutex held for the whole call. A sink
 * must therefore neither log nor change the sink itself, as the mutex is not recursive, and it
 * must not be empty, since calling an empty std::function throws. LogCapture installs itself as
 * the sink and later puts back the one it found, so nested captures must end in reverse order.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

std::mutex& SinkMutex() {
    // Built on first use, so logging works even during the construction of other static objects.
    static std::mutex m;
    return m;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = [](LogLevel level, std::string_view text) {
        // The precision bounds the output, because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "",
                     static_cast<int>(text.size()), text.data());
    };
    return sink;
}

} // namespace

void Log::Message(std::string_view text) { Write(LogLevel::Message, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    // Network workers may log, so the sink is guarded.
    std::lock_guard lock(SinkMutex());
    CurrentSink()(level, text);
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}

LogCapture::LogCapture() {
    previous = Log::SetSink([this](LogLevel level, std::string_view text) {
        // The text is copied, as the view need not outlast the call. The sink holds this capture's
        // address, so the capture must stay in place.
        lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous)); }

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& line : lines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::ContainsError(std::string_view fragment) const {
    for (const auto& line : lines)
        if (line.level == LogLevel::Error && line.text.find(fragment) != std::string::npos) return true;
    return false;
}

} // namespace platform
