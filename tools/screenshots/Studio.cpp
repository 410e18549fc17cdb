/*
 * Turns a Studio's settings into driver options and its shots into PNG files, printing each path
 * once the picture is written and throwing if it can't be.
 */
#include "Studio.h"

#include "engine/draw/Image.h"

namespace hangars {

Driver::Options Studio::Options(TestServer* server) const {
    return {.setup = {.width = width, .height = height}, .server = server, .language = language};
}

void Studio::Shoot(EngineDriver& game, std::string_view name) const {
    const std::string path = fmt::format("{}/{}.png", folder, name);
    if (!game.Screenshot().SavePng(path)) throw DriverError("cannot write " + path);
    fmt::print("{}\n", path);
}

}  // namespace hangars
