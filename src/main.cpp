#include <csignal>
#include <filesystem>
#include <future>
#include <random>

#include <CLI/CLI.hpp>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/Engine.h"
#include "engine/MainLoop.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/draw/Display.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/Pictures.h"
#include "engine/sound/MixerSound.h"
#include "game/services/GameUtil.h"
#include "game/services/MyCommon.h"
#include "net/TlsNetwork.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "scenes/Scenes.h"

namespace hangars {
namespace {

constexpr int kIconSize = 128;
constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;
constexpr std::size_t kLogBytes = 1 << 20;

struct Flags {
    std::string config;
    std::string dataFolder = platform::DefaultDataFolder();
    std::pair<int, int> size{0, 0};
};

// An installed game finds its assets relative to itself, and one in a build folder uses the source tree's.
std::string AssetFolder() {
    const auto installed =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / HANGARS_INSTALLED_ASSETS;
    return std::filesystem::exists(installed) ? installed.string() : HANGARS_ASSETS;
}

// Everything goes to hangars.log in the data folder, and the game's own faults also to standard error.
LogSink OpenLog(const std::string& dataFolder) {
    const auto file =
        std::make_shared<spdlog::sinks::rotating_file_sink_mt>(dataFolder + "/hangars.log", kLogBytes, 1);
    const auto terminal = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    terminal->set_level(spdlog::level::err);
    const auto logger = std::make_shared<spdlog::logger>("hangars", spdlog::sinks_init_list{file, terminal});
    logger->flush_on(spdlog::level::info);
    return [logger](LogLevel level, std::string_view line) {
        constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
        logger->log(kLevels[static_cast<std::size_t>(level)], "{}", line);
    };
}

std::uint64_t SystemRandomBits() {
    std::random_device device("/dev/urandom");
    return std::uint64_t{device()} << 32 | device();
}

std::unique_ptr<Sound> OpenSound(const std::string& folder) { return std::make_unique<MixerSound>(folder); }

// What needs neither the window nor the engine: the saves, the settings and the TLS network. It is made while
// the window opens.
struct Groundwork {
    std::unique_ptr<platform::Platform> platform;
    std::unique_ptr<net::Network> network;
};

// The network reads the system's certificates, which takes about as long as the saves do, so it has a thread
// of its own.
Groundwork LayGroundwork(const Flags& flags) {
    platform::Settings settings =
        flags.config.empty() ? platform::Settings{} : platform::Settings::Load(flags.config);
    auto connecting = std::async(std::launch::async, [certificate = settings.server.certificate] {
        return std::make_unique<net::TlsNetwork>(certificate);
    });
    PrepareFontLookup();
    Groundwork groundwork;
    groundwork.platform = platform::MakeDesktopPlatform(std::move(settings), flags.dataFolder);
    groundwork.network = connecting.get();
    return groundwork;
}

void Play(const Flags& flags) {
    auto laying = std::async(std::launch::async, LayGroundwork, std::cref(flags));
    Display display({.title = "Four Hangars", .width = flags.size.first, .height = flags.size.second});

    Engine engine({
        .screenWidth = static_cast<int>(display.Size().x),
        .screenHeight = static_cast<int>(display.Size().y),
        .seed = SystemRandomBits(),
        .assetFolder = AssetFolder(),
        .log = OpenLog(flags.dataFolder),
        .makeSound = OpenSound,
    });
    Random::Get().secureSource = SystemRandomBits;
    ReadSystemCalendar(engine);
    Groundwork groundwork = laying.get();  // A damaged certificate ends the start, and not the first login.
    platform::Platform::Install(std::move(groundwork.platform));
    GameUtil::GetInstance().OwnNetwork(std::move(groundwork.network));
    scenes::Install();
    if (const Picture* icon = Pictures::Get().Find("app_icon")) {
        if (const auto image = Image::FromSvg(icon->svg, kIconSize, kIconSize)) display.SetIcon(*image);
    }

    Scene::Get().Load(GameUtil::SCENE_MAIN_MENU);
    RunMainLoop(engine, display);
}

int Main(int argc, char** argv) {
    Flags flags;
    CLI::App app("Four Hangars, a race game for two to four players whose tokens are aeroplanes.", "hangars");
    app.set_version_flag("--version", fmt::format("Four Hangars {}", MyCommon::CurrentVersionString));
    app.add_option("--config", flags.config, "Settings, such as a server's client.toml")->type_name("FILE");
    app.add_option("--data-dir", flags.dataFolder, "Where games and the profile are kept")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--size", flags.size, "The window in pixels; by default it fits the desktop")
        ->delimiter('x')
        ->check(CLI::Range(kSmallestSide, kLargestSide).description(""))
        ->type_name("WxH");

    try {
        app.parse(argc, argv);
        // A peer that has gone is an error on its socket, not the end of the game.
        std::signal(SIGPIPE, SIG_IGN);
        Play(flags);
        return 0;
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "hangars: {}\n", error.what());
        return 1;
    }
}

}  // namespace
}  // namespace hangars

int main(int argc, char** argv) { return hangars::Main(argc, argv); }
