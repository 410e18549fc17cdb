/*
 * Reads and replaces whole files, reporting failures of the file system through return values. A
 * replacement is written to a draft beside the target, synced and renamed over it, so readers
 * never meet a half-written file. FileSystem adds the folder before a write and otherwise passes
 * calls on.
 */
#include "platform/device/FileSystem.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace hangars::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestFile = 64 << 20;

bool WriteAll(int file, std::string_view bytes) {
    // One write may take only part of the bytes, so the loop goes on with the rest, and tries
    // again after an interrupting signal.
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string WriteError(const std::string& path) {
    // Uses errno, so it must run before any cleanup that could change it.
    return "cannot write " + path + ": " + std::generic_category().message(errno);
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // Missing files and folders end here through the error. A file of exactly 64 MiB is still
    // read.
    if (error || size > kLargestFile) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that shrank since it was measured fails here, while an empty one succeeds and gives
    // an empty text, not nullopt.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::optional<std::string> MakeFolder(const std::string& path) {
    std::error_code error;
    // True only when the folder was newly made, so an existing one keeps its permissions. Of the
    // folders created, only the last is narrowed to its owner.
    if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
    if (error) return "cannot create the folder " + path + ": " + error.message();
    return std::nullopt;
}

std::optional<std::string> ReplaceFile(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".new";
    // The draft sits in the target's folder because a rename cannot cross file systems. One left
    // by a crash is emptied and used again.
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return WriteError(path);

    std::optional<std::string> error;
    // The sync must precede the rename, or a crash could leave the final name on data that never
    // reached the disk.
    if (!WriteAll(file, bytes) || fsync(file) != 0 || rename(draft.c_str(), path.c_str()) != 0) {
        error = WriteError(path);
        unlink(draft.c_str());
    }
    close(file);
    return error;
}

std::string SetAside(const std::string& path) {
    std::error_code error;
    std::string aside = path + ".damaged";
    // Tries ".damaged", then ".damaged2", ".damaged3" and so on until a name is free.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = path + ".damaged" + std::to_string(number);
    fs::rename(path, aside, error);
    return aside;
}

bool FileSystem::Exists(const std::string& path) const {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::string> FileSystem::Write(const std::string& path, std::string_view bytes) {
    if (auto error = MakeFolder(fs::path(path).parent_path())) return error;
    return ReplaceFile(path, bytes);
}

}  // namespace hangars::platform
