#pragma once

#include <string>
#include <string_view>

#include "support/Driver.h"

namespace hangars {

// Where the pictures go, and the language and screen they are taken in. A tour walks the real scenes with a
// driver made from Options() and calls Shoot at every stop.
struct Studio {
    std::string folder;
    std::string language = "EN-US";
    int width = 640;
    int height = 960;

    Driver::Options Options(TestServer* server = nullptr) const;
    // Writes <folder>/<name>.png.
    void Shoot(EngineDriver& game, std::string_view name) const;
};

}  // namespace hangars
