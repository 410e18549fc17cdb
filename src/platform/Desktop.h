#pragma once

#include <memory>
#include <string>

namespace hangars::platform {

class Platform;
struct Settings;

// Where the game keeps its files unless it is told otherwise: four-hangars in the user's data folder.
std::string DefaultDataFolder();

// The platform of a desktop machine, working in a data folder that is created when needed.
// Throws a StartupError when the folder is unusable or another game is using it.
std::unique_ptr<Platform> MakeDesktopPlatform(Settings settings, const std::string& dataFolder);

}  // namespace hangars::platform
