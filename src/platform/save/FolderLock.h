#pragma once

#include <string>

namespace hangars::platform {

// Keeps other games out of a data folder for as long as it lives. The system releases it when the process
// dies, so a crash leaves nothing to clean up.
class FolderLock {
public:
    // Throws a StartupError when another game holds the folder.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int file_;
};

}  // namespace hangars::platform
