#pragma once

#include <string>
#include <string_view>

// Whole small files, for start-up. Failures throw a std::runtime_error that names the file and the cause.
namespace hangars::server {

enum class Readers { OwnerOnly, Everybody };

bool FileExists(const std::string& path);
std::string ReadFile(const std::string& path);
// A crash leaves the old file or the new one, never a part.
void WriteFile(const std::string& path, std::string_view content, Readers readers);
// Makes the folder and its parents. A folder that this makes is for its owner only.
void MakePrivateFolder(const std::string& path);

}  // namespace hangars::server
