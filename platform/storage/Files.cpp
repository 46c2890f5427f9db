/*
 * Reads, replaces and removes files by path, turning most system failures into exceptions that
 * name the path. WriteAtomic is the central piece: it creates missing parent folders, fills a
 * temporary file through WriteAll, then renames it over the target. Rename differs in reporting
 * failure by its result alone.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {
// The error number is passed in because cleanup calls made before this may overwrite errno.
[[noreturn]] void Fail(const std::string& what, const std::string& path, int err) {
    throw std::runtime_error(what + " '" + path + "': " + std::strerror(err));
}

void WriteAll(int fd, std::string_view bytes, const std::string& path) {
    // write may accept part of the data: if it takes 4 of 10 bytes, the loop goes on with the
    // other 6.
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            // A signal interrupted the call before anything was written, so it is simply tried
            // again.
            if (errno == EINTR) continue;
            Fail("Cannot write", path, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}
} // namespace

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string Files::NotAFile(const std::string& path) {
    std::error_code ec;
    // Does not follow links, so a link to a regular file is reported as "a link" although Exists,
    // which follows it, returns true.
    const auto status = fs::symlink_status(path, ec);
    if (ec || !fs::exists(status) || fs::is_regular_file(status)) return {};
    if (fs::is_directory(status)) return fs::is_empty(path, ec) ? "an empty directory" : "a directory with files in it";
    if (fs::is_symlink(status)) return "a link";
    return "something that is not a file";
}

std::optional<std::string> Files::Read(const std::string& path, std::size_t maxBytes) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    const auto size = fs::file_size(path, ec);
    if (ec) throw std::runtime_error("Cannot read '" + path + "': " + ec.message());
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > maxBytes) throw std::runtime_error("File '" + path + "' is too large (" + std::to_string(size) + " bytes).");
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("Cannot open", path, errno);
    std::string data(static_cast<std::size_t>(size), '\0');
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    // Catches a file that became shorter after its size was taken.
    if (in.gcount() != static_cast<std::streamsize>(data.size())) throw std::runtime_error("Cannot read all of '" + path + "'.");
    return data;
}

void Files::WriteAtomic(const std::string& path, std::string_view bytes) {
    const fs::path target(path);
    if (target.has_parent_path()) CreateDirectories(target.parent_path().string());
    std::random_device rd;
    // Kept in the target's folder because a rename cannot cross file systems. Should the name be
    // taken already, O_EXCL makes the open fail instead of overwriting that file.
    const std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(rd());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) Fail("Cannot create", temp, errno);
    try {
        WriteAll(fd, bytes, temp);
        // Must come before the rename; otherwise a crash could leave the new name pointing at
        // contents that never reached the disk.
        if (::fsync(fd) != 0) Fail("Cannot flush", temp, errno);
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    ::close(fd);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        Fail("Cannot replace", path, err);
    }
    // The rename itself must reach the disk too.
    const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so failing to open the folder is not reported as a failed
    // write.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

bool Files::Delete(const std::string& path) {
    std::error_code ec;
    // A missing path gives false rather than an error; an empty directory is removed as well.
    const bool removed = fs::remove(path, ec);
    if (ec) throw std::runtime_error("Cannot delete '" + path + "': " + ec.message());
    return removed;
}

bool Files::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

void Files::CreateDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) throw std::runtime_error("Cannot create folder '" + path + "': " + ec.message());
}

} // namespace platform
