#include "platform/save/FolderLock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/StartupError.h"

namespace hangars::platform {

// Closed on exec, or a browser that the game has opened would go on holding the lock.
FolderLock::FolderLock(const std::string& folder)
    : file_(open((folder + "/game.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (file_ >= 0 && flock(file_, LOCK_EX | LOCK_NB) == 0) return;

    const int error = errno;
    if (file_ >= 0) close(file_);
    if (error == EWOULDBLOCK) throw StartupError("another game is already using the data folder " + folder);
    throw StartupError("cannot use the data folder " + folder + ": " +
                       std::generic_category().message(error));
}

FolderLock::~FolderLock() { close(file_); }

}  // namespace hangars::platform
