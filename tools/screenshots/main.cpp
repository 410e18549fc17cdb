#include <filesystem>

#include <CLI/CLI.hpp>

#include "Tours.h"
#include "ui/Localization.h"

int main(int argc, char** argv) {
    using namespace hangars;

    Studio studio;
    std::pair<int, int> size{studio.width, studio.height};
    std::vector<std::string> only;
    std::vector<std::string> tourNames;
    for (const Tour& tour : kTours) tourNames.emplace_back(tour.name);
    const std::vector<std::string> languages(ui::Localization::kLanguages.begin(),
                                             ui::Localization::kLanguages.end());

    CLI::App app("Walks the game by taps and writes a PNG of every page, dialog and board.");
    app.add_option("DIR", studio.folder, "Where the pictures go")->required();
    app.add_option("--language", studio.language)->check(CLI::IsMember(languages));
    app.add_option("--size", size, "The screen in pixels")->delimiter('x')->type_name("WxH");
    app.add_option("--only", only, "These tours alone")->delimiter(',')->check(CLI::IsMember(tourNames));
    CLI11_PARSE(app, argc, argv);
    std::tie(studio.width, studio.height) = size;

    int failures = 0;
    for (const Tour& tour : kTours) {
        if (!only.empty() && std::find(only.begin(), only.end(), tour.name) == only.end()) continue;
        try {
            std::filesystem::create_directories(studio.folder);
            tour.walk(studio);
        } catch (const std::exception& error) {
            fmt::print(stderr, "tour {} failed: {}\n", tour.name, error.what());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
