/*
 * Turns the game's records into a save file and back, and decides what becomes of a file that
 * cannot be used. Saving goes from DataAll to an object graph, then to bytes, then to an atomic
 * write; loading takes the opposite way and ends in a Result whose status tells how far it got. A
 * file that fails on the way is renamed, not deleted. No state is kept between calls: each works
 * on the path it is given.
 */
#include "framework/save/SaveFile.h"

#include <cerrno>
#include <exception>
#include <filesystem>
#include <stdexcept>

#include <signal.h>

#include "framework/save/SaveGraphReader.h"
#include "framework/save/SaveGraphWriter.h"
#include "platform/core/Log.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/time/Time.h"

namespace {
// Far above any shelter the grid can hold; a bigger file is not ours.
constexpr std::size_t kMaxSaveBytes = 64u << 20;

std::vector<std::uint8_t> Encode(const DataAll& all) {
    return platform::nrbf::Writer::Write(SaveGraphWriter::Write(all));
}
}  // namespace

std::string SaveFile::Path() { return platform::DataFolder::PersistentDataPath() + SAVE_NAME; }

SaveFile::Result SaveFile::Load(const std::string& path) {
    Result result;
    std::optional<std::string> bytes;
    try {
        bytes = platform::Files::Read(path, kMaxSaveBytes);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("The save file cannot be read: ") + e.what());
        result.status = Status::Unreadable;
        result.movedTo = MoveAside(path, "unreadable");
        return result;
    }
    // No bytes and no exception leaves the status at its default, Missing, and nothing is moved.
    if (!bytes) return result;
    try {
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
        const platform::nrbf::Graph graph = platform::nrbf::Reader::Read({data, bytes->size()});
        if (!SaveGraphReader::IsDataAll(graph)) {
            platform::Log::Error("The save file holds no game: its root is not a ManagerSaveLoad+DataAll.");
            result.status = Status::NotASave;
            result.movedTo = MoveAside(path, "not-a-save");
            return result;
        }
        // If Read throws, neither this line nor the next takes effect and the handler sets
        // Unreadable, so Loaded implies that data is present.
        result.data = SaveGraphReader::Read(graph);
        result.status = Status::Loaded;
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("The save file cannot be read: ") + e.what());
        result.status = Status::Unreadable;
        result.movedTo = MoveAside(path, "unreadable");
    }
    return result;
}

std::string SaveFile::Bytes(const DataAll& all) {
    const std::vector<std::uint8_t> bytes = Encode(all);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void SaveFile::Write(const std::string& path, const DataAll& all) {
    // Encoding finishes before the file is touched, so a failure in it leaves the old save in
    // place.
    const std::vector<std::uint8_t> bytes = Encode(all);
    platform::Files::WriteAtomic(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

std::string SaveFile::MoveAside(const std::string& path, const std::string& reason) {
    // For a path p, the reason unreadable and a clock at 1000, the name is p.unreadable-1000. If
    // that is taken, p.unreadable-1000-2 is tried, then -3 and so on, so an earlier file set aside
    // is not chosen as the target.
    const std::string base = path + "." + reason + "-" + std::to_string(platform::Time::UtcNowSeconds());
    std::string target = base;
    for (int n = 2; platform::Files::Exists(target); ++n) target = base + "-" + std::to_string(n);
    if (!platform::Files::Rename(path, target)) {
        platform::Log::Error("The save file could not be moved aside to " + target + ".");
        return {};
    }
    platform::Log::Message("The save file was moved aside to " + target + "; a new game starts.");
    return target;
}

void SaveFile::ClearForNewGame(const std::string& path) {
    if (const std::string other = platform::Files::NotAFile(path); !other.empty()) {
        platform::Log::Error("There is " + other + " where the save belongs, at " + path + ".");
        // The throw tells the caller that the path is still blocked, which a plain return would
        // hide.
        if (MoveAside(path, "not-a-file").empty()) throw std::runtime_error("The save's place " + path + " cannot be cleared.");
        return;
    }
    platform::Files::Delete(path);
}

int SaveFile::RemoveStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path save(path);
    // A write goes through "<name>.tmp-<pid>-<n>" beside the save.
    const std::string prefix = save.filename().string() + ".tmp-";
    std::error_code ec;
    int removed = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(save.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !entry.is_regular_file(ec)) continue;
        const std::string rest = name.substr(prefix.size());
        // For Main_Data.data.tmp-4321-7 the rest is 4321-7 and the pid is 4321. Without a dash,
        // find gives npos and the whole rest is parsed.
        const std::size_t dash = rest.find('-');
        long pid = 0;
        try {
            pid = std::stol(rest.substr(0, dash));
        } catch (const std::exception&) {
            continue;  // not one of ours
        }
        // Signal 0 delivers nothing and just tests whether the process exists; EPERM on the next
        // line means it exists but belongs to another user. errno must be read straight after the
        // failed kill, so put no call between the two lines. The pid > 0 test is needed because
        // kill takes zero as the caller's own process group.
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0) continue;  // its writer still runs
        if (pid > 0 && errno == EPERM) continue;
        if (fs::remove(entry.path(), ec)) ++removed;
    }
    if (removed > 0)
        platform::Log::Message("Removed " + std::to_string(removed) + " temporary file(s) of interrupted saves.");
    return removed;
}
