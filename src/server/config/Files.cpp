/*
 * Reads and replaces whole files through stdio and POSIX calls. A write goes to a draft beside the
 * target, is forced to disk, and then takes the target's name in one rename. Failures become
 * exceptions built from errno or an error code.
 */
#include "server/config/Files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hangars::server {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

[[noreturn]] void Fail(std::string_view action, const std::string& path) {
    // Saved first, since building the message below may change errno.
    const int cause = errno;
    throw std::system_error(cause, std::generic_category(), fmt::format("cannot {} {}", action, path));
}

}  // namespace

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::string ReadFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) Fail("read", path);

    std::string content;
    std::array<char, BUFSIZ> block{};
    while (const std::size_t size = std::fread(block.data(), 1, block.size(), file.get())) {
        content.append(block.data(), size);
    }
    // fread returns 0 at the end and on an error alike; ferror tells them apart.
    if (std::ferror(file.get()) != 0) Fail("read", path);
    return content;
}

void WriteFile(const std::string& path, std::string_view content, Readers readers) {
    const std::string draft = path + ".new";
    const mode_t mode = S_IRUSR | S_IWUSR | (readers == Readers::Everybody ? S_IRGRP | S_IROTH : 0);
    // A draft that a crash left behind would keep its old permissions.
    unlink(draft.c_str());
    // O_EXCL makes this fail if the draft exists again after the unlink, so `mode` applies to a
    // new file.
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    const File file(descriptor < 0 ? nullptr : fdopen(descriptor, "wb"));

    // fflush must come before fsync, which forces out what the kernel holds and not what stdio
    // still buffers.
    const bool isWritten = file &&
                           std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
                           std::fflush(file.get()) == 0 && fsync(descriptor) == 0;
    if (!isWritten || std::rename(draft.c_str(), path.c_str()) != 0) Fail("write", path);
}

void MakePrivateFolder(const std::string& path) {
    std::error_code error;
    // False for a folder that was already there, whose permissions then stay as they are.
    if (std::filesystem::create_directories(path, error)) {
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
    }
    if (error) throw std::system_error(error, "cannot make the folder " + path);
}

}  // namespace hangars::server
