#include "support/Driver.h"

#include <fmt/format.h>

#include "game/services/GameUtil.h"
#include "net/MemoryNetwork.h"
#include "platform/Platform.h"
#include "scenes/Scenes.h"
#include "support/TestServer.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

// Keeps the seeds of the games on one server, and of one game's launches, apart.
constexpr std::uint64_t kSeedsPerDevice = 1'000'003;
constexpr std::uint64_t kSeedsPerLaunch = 1'000'000'007;

}  // namespace

Driver::Driver() : Driver(Options{}) {}
Driver::Driver(TestServer& server) : Driver(Options{.server = &server}) {}

Driver::Driver(Options options) : EngineDriver(options.setup), options_(std::move(options)) {
    standing = {
        // The start-up's adverts, which come in their own time.
        "of MainController ",
        // The glow under each plane that may move, for as long as the choice is open.
        "\"imgPlaneGlowList\"",
        // The time to agree on another match, after which the room is left.
        "routine of DialogEndGame ",
    };
    Kill();
    if (options_.server) {
        options_.setup.seed += kSeedsPerDevice * options_.server->devicesJoined_;
        link_ = &options_.server->Join(*this, device);
    } else {
        deadNetwork_ = std::make_unique<net::MemoryNetwork>();
        link_ = &deadNetwork_->AddLink();
        link_->SetDown(true);
    }
    if (!options_.launches) return;
    try {
        Launch();
    } catch (const DriverError&) {
        Leave();
        throw;
    }
}

Driver::~Driver() { Leave(); }

// The engine goes before the device and the network that it uses.
void Driver::Leave() {
    Kill();
    if (options_.server) std::erase(options_.server->games_, this);
}

void Driver::Launch(const std::function<void()>& instead) {
    if (options_.server) options_.setup.utcSeconds = options_.server->UtcSeconds();
    StartEngine(options_.setup);
    options_.setup.seed += kSeedsPerLaunch;
    secondsMissed_ = 0;

    platform::Platform::Install(device.MakePlatform());
    GameUtil::GetInstance().UseNetwork(network ? *network : *link_);
    scenes::Install();
    if (!options_.language.empty()) ui::Localization::Get().SetLanguage(options_.language);
    if (instead) {
        instead();
    } else {
        Scene::Get().Load(GameUtil::SCENE_MAIN_MENU);
    }
    // The frame that loads the scene, and the scene's first.
    StepAlone(0);
    StepAlone(0);
}

void Driver::Kill() { StopEngine(); }

void Driver::Step() {
    if (options_.server) {
        options_.server->Step(frameSeconds);
    } else {
        deadNetwork_->Advance(static_cast<int>(std::lround(frameSeconds * server::kSecond)));
        options_.setup.utcSeconds += frameSeconds;
        RunFrame(frameSeconds);
    }
    if (IsRunning()) Use();
}

std::vector<std::string> Driver::Pending() {
    if (!options_.server) return PendingHere();
    std::vector<std::string> pending;
    for (std::size_t i = 0; i < options_.server->games_.size(); ++i) {
        Driver& game = *options_.server->games_[i];
        for (std::string& line : game.PendingHere())
            pending.push_back(&game == this ? std::move(line) : fmt::format("{} in game {}", line, i + 1));
    }
    if (IsRunning()) Use();
    return pending;
}

// A frozen game moves nothing of its own.
std::vector<std::string> Driver::PendingHere() {
    std::vector<std::string> pending;
    if (IsRunning() && !isFrozen) {
        pending = EngineDriver::Pending();
        if (device.webRepliesUnderWay > 0)
            pending.push_back(fmt::format("{} web replies", device.webRepliesUnderWay));
    }
    if (const int frames = link_->FramesInFlight(); frames > 0)
        pending.push_back(fmt::format("{} frames on the line of {}", frames, link_->Address()));
    return pending;
}

void Driver::RunFrame(double seconds) {
    secondsMissed_ += seconds;
    if (IsRunning() && !isFrozen) StepAlone(std::exchange(secondsMissed_, 0));
}

GameUtil& StateOf(Driver& game) {
    game.Use();
    return GameUtil::GetInstance();
}

}  // namespace hangars
