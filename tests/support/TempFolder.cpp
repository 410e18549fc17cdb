/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace hangars {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "hangars-XXXXXX") {
    // mkdtemp overwrites the X's in path_ with the unique name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace hangars
