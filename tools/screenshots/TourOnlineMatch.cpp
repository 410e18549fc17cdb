#include "Tours.h"
#include "game/match/GameBoardController.h"
#include "game/match/dialogs/DialogNetworkDelay.h"
#include "game/match/dialogs/DialogWrongMessage.h"
#include "game/online/GameBoardSFSController.h"
#include "game/services/GameUtil.h"
#include "net/MemoryNetwork.h"
#include "support/OnlineTable.h"
#include "support/TestServer.h"

namespace hangars {
namespace {

constexpr int kRatioZoneRow = 2;

GameBoardSFSController& DriverOf(Driver& game) { return game.The<GameBoardSFSController>(); }

void Say(Driver& game, const std::string& text) {
    GameBoardSFSController& driver = DriverOf(game);
    driver.SendPlayerInputMessage(GameUtil::GetInstance().GetMyColour(), text);
}

void TourCardsAndPrompts(const Studio& studio, Driver& red, Driver& blue) {
    red.Use();
    GameUtil::GetInstance().throwItemsCountList[1] = 0;
    red.Tap("SeatPanel2");
    blue.Tap("SeatPanel0");
    red.Wait(0.4);
    studio.Shoot(red, "online_card_opponent");
    studio.Shoot(blue, "online_card_mine");
    red.Tap("DialogPlayerInfo/BtnClose");

    DriverOf(blue).BtnDrawClicked();
    red.Wait(1);
    studio.Shoot(red, "online_draw_offer");
    red.Tap("BtnNo");
    red.Wait(1);
    studio.Shoot(blue, "online_draw_declined");
    DriverOf(red).BtnResignClicked();
    red.Wait(1);
    studio.Shoot(red, "online_resign");

    blue.Link().Stall(/*milliseconds=*/2000);  // Any relay would take the second dialog down.
    DriverOf(blue).dialogWrongMessage->ShowDialog();
    red.Wait(0.5);
    studio.Shoot(blue, "online_out_of_step");
    DriverOf(blue).dialogNetworkDelay->ShowDialog();
    red.Wait(1.2);
    studio.Shoot(blue, "online_weak_connection");
}

void TourTwoPlayers(const Studio& studio) {
    TestServer server;
    Driver red(studio.Options(&server));
    Driver blue(studio.Options(&server));
    MeetByQuickMatch(red, blue, kRatioZoneRow);
    red.Wait(2.5);
    studio.Shoot(red, "online_roll");
    studio.Shoot(blue, "online_turned");

    red.LoadDice(4);
    red.Tap("BtnDice");
    Say(blue, "Good luck, and mind the traffic on the way home!");
    Say(red, "You too");
    red.Wait(1.5);
    studio.Shoot(red, "online_talk");
    studio.Shoot(blue, "online_talk_turned");

    TourCardsAndPrompts(studio, red, blue);

    // Red leaves its turns to the countdown, and blue's window closes.
    blue.Kill();
    red.WaitUntil([&red] { return red.IsShown("LblNoActionLeft") && red.Match().canRollDice; }, 90);
    red.Wait(0.2);
    studio.Shoot(red, "online_idle_and_away");

    red.Link().Stall(/*milliseconds=*/8000);
    red.Tap("BtnDice");
    red.Wait(2);
    studio.Shoot(red, "online_waiting");
    red.Link().Cut();
    red.WaitFor("DialogMessage");
    red.Wait(0.3);
    studio.Shoot(red, "online_connection_lost");
}

// Blue's device was stopped when the offer came, as a phone in the background is: twenty seconds after the
// offer its prompt still has its place, also after the chat has been open. The next offer lapses meanwhile.
void TourDrawOfferOnAStoppedDevice(const Studio& studio) {
    TestServer server;
    server.settings.match.silenceBeforeHelp = 10 * server::kMinute;
    Driver red(studio.Options(&server));
    Driver blue(studio.Options(&server));
    MeetByQuickMatch(red, blue);
    red.Wait(3);
    const auto offerWhileStopped = [&](double seconds) {
        blue.isFrozen = true;
        DriverOf(red).BtnDrawClicked();
        const server::Milliseconds at = server.clock.Now();
        red.Wait(seconds);
        blue.isFrozen = false;
        return at;
    };

    const server::Milliseconds offeredAt = offerWhileStopped(12);
    blue.WaitFor("DialogBottomMessage");
    blue.Tap("BtnChat");
    blue.Wait(1);
    blue.Tap("DialogChat/BtnClose");
    red.WaitUntil([&] { return server.clock.Now() - offeredAt >= 20 * server::kSecond; });
    studio.Shoot(blue, "online_draw_offer_20s");
    blue.Tap("DialogBottomMessage/BtnNo");
    red.Wait(6);

    offerWhileStopped(27);
    red.Wait(3.5);
    studio.Shoot(red, "online_draw_lapsed");
    studio.Shoot(blue, "online_draw_lapsed_asked");
}

void TourFourPlayers(const Studio& studio) {
    TestServer server;
    const Driver::Options options = studio.Options(&server);
    Driver red(options), yellow(options), blue(options), green(options);
    MeetInLobby(std::array{&red, &yellow, &blue, &green});
    red.Wait(2.5);
    Say(blue, "Here we go");
    Say(red, "Last one home buys the coffee");
    DriverOf(green).SendEmotion("biggrin");
    red.Wait(0.6);
    studio.Shoot(yellow, "online_four_turned");

    DriverOf(green).TellServerToResign();
    red.Wait(4.2);
    studio.Shoot(red, "online_four_resigned");
}

}  // namespace

// The seat panels and their bubbles, for two and four players and on a turned board.
void TourOnlineMatch(const Studio& studio) {
    TourTwoPlayers(studio);
    TourDrawOfferOnAStoppedDevice(studio);
    TourFourPlayers(studio);
}

}  // namespace hangars
