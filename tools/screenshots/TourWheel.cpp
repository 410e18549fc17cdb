#include "Tours.h"
#include "game/wheel/DialogMessage.h"
#include "game/wheel/UISpinningWheel.h"
#include "net/MemoryNetwork.h"
#include "support/TestServer.h"
#include "ui/Localization.h"

namespace hangars {

// A spin from the tap to the prize, the ways in which it can come to nothing, and the most crowded wheel.
void TourWheel(const Studio& studio) {
    constexpr int kMostPrizes = 24;
    TestServer server;
    server.settings.wheel.spinsPerDay = 1;
    Driver game(studio.Options(&server));
    const auto shootAfter = [&](double seconds, std::string_view name) {
        game.Wait(seconds);
        studio.Shoot(game, name);
    };
    const auto comeBack = [&game] {
        game.Tap("UILuckyWheelScene/BtnBack");
        game.Tap("BtnLuckySpin");
    };

    game.Wait(3);
    game.Tap("BtnLuckySpin");
    shootAfter(1, "wheel");

    game.Link().Stall(1000);
    game.Tap("BtnSpin");
    shootAfter(0.5, "wheel_waiting");
    shootAfter(2.08, "wheel_spinning");
    game.WaitUntil([&game] { return game.The<UISpinningWheel>().CanSpin(); });
    shootAfter(0.65, "wheel_won");
    game.Wait(4);
    game.Tap("BtnSpin");
    shootAfter(0.6, "wheel_no_spins");

    auto& prizes = server.settings.wheel.prizes;
    while (prizes.size() < kMostPrizes) prizes.push_back({static_cast<int>(prizes.size()) * 500, 1});
    comeBack();
    shootAfter(1, "wheel_crowded");

    server.GoDown();
    game.Wait(1);
    comeBack();
    shootAfter(1, "wheel_offline");
    game.The<DialogMessage>().ShowMessageWithBlackCurtain(ui::Localize("no_connection"),
                                                          /*showBtnClose=*/true);
    shootAfter(0.2, "wheel_message");
}

}  // namespace hangars
