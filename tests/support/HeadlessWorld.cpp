/*
 * Builds and tears down a world in its own temporary folder. The folder override and the
 * preferences are process-wide, so two of these must not be alive at once.
 */
#include "tests/support/HeadlessWorld.h"

#include <unistd.h>

#include <atomic>

#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"

namespace testsupport {

namespace {
std::string MakeDataDir() {
    static std::atomic<int> n{0};
    // The process id separates parallel test runs, the counter separates worlds within one run.
    auto dir = std::filesystem::temp_directory_path() /
               ("shelter-test-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}
} // namespace

// The preferences are reloaded after the override and before the world exists, so it starts with
// none from an earlier test.
HeadlessWorld::HeadlessWorld() : data(MakeDataDir()) {
    platform::DataFolder::SetOverride(data);
    platform::Preferences::Reload();
    w.emplace(c);
}

HeadlessWorld::~HeadlessWorld() {
    w.reset();
    platform::DataFolder::SetOverride("");
    platform::Preferences::Reload();
    std::error_code ec;
    // The error_code form reports a failed removal without throwing from the destructor.
    std::filesystem::remove_all(data, ec);
}

void HeadlessWorld::Step(double dt) {
    c.Advance(dt);
    w->Step();
}

void HeadlessWorld::StepFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

void HeadlessWorld::RunFor(double seconds, double dt) {
    // Rounds to the nearest frame: a quotient of 59.9999 gives 60 where a plain cast would give
    // 59.
    const int frames = static_cast<int>(seconds / dt + 0.5);
    StepFrames(frames, dt);
}

std::string TestData(const std::string& relative) { return std::string(SHELTER_SOURCE_DIR) + "/tests/data/" + relative; }

} // namespace testsupport
