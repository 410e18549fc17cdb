#include "Tours.h"
#include "game/match/GameBoardController.h"
#include "game/match/dialogs/DialogPlayerWin.h"
#include "game/online/GameBoardSFSController.h"
#include "game/services/GameUtil.h"
#include "game/services/PrefsUtil.h"
#include "support/OnlineTable.h"
#include "support/TestServer.h"

namespace hangars {
namespace {

constexpr double kSettleSeconds = 0.5;

void SettleAndShoot(const Studio& studio, Driver& game, std::string_view name) {
    game.Wait(kSettleSeconds);
    studio.Shoot(game, name);
}

void WalkLocalDialogs(const Studio& studio) {
    Driver game(studio.Options());
    PrefsUtil::SaveValue(PrefsUtil::OfflineWinCount, 4);  // The next win asks for a rating.
    game.StartLocal({.red = Seat::Human, .yellow = Seat::Human, .green = Seat::Human, .board = 2});
    game.LoadDice(1);
    game.Tap("BtnDice");
    game.Wait(kSettleSeconds);
    SettleAndShoot(studio, game, "match_toast");
    game.Tap("BtnPause");
    SettleAndShoot(studio, game, "match_pause");
    game.Tap("BtnContinue");

    game.The<DialogPlayerWin>().ShowDialog();
    SettleAndShoot(studio, game, "result_seat_finished");
    game.Tap("DialogPlayerWin/BtnContinue");

    GameBoardController& match = game.Match();
    while (!match.IsGameEnded()) {
        game.WaitForPerson();
        if (match.canRollDice) {
            match.TryToRollDice();
        } else if (match.canClickPlane) {
            match.AutoMovePlane(/*isCountDownEnded=*/false);
        } else if (!match.IsGameEnded()) {
            SettleAndShoot(studio, game, "result_first_finisher");
            game.Tap("BtnContinue");
            game.Wait(kSettleSeconds);
        }
    }
    SettleAndShoot(studio, game, "result_local");
    game.Tap("BtnEndLocalGame");
    SettleAndShoot(studio, game, "result_rate");
}

void WalkTableOfTwo(const Studio& studio) {
    TestServer server;
    Driver winner(studio.Options(&server));
    Driver loser(studio.Options(&server));
    MeetByQuickMatch(winner, loser);
    winner.Wait(1);
    winner.Tap("BtnPause");
    SettleAndShoot(studio, winner, "match_pause_online");

    loser.The<GameBoardSFSController>().TellServerToResign();
    loser.Tap("BtnPlayAgain");
    SettleAndShoot(studio, loser, "result_online_lose");
    SettleAndShoot(studio, winner, "result_online_win");

    winner.Tap("BtnPlayAgain");
    winner.WaitForScene(GameUtil::SCENE_MAIN_MENU);
    winner.WaitForScene(GameUtil::SCENE_GAME);
    winner.Wait(1);
    winner.The<GameBoardSFSController>().BtnDrawClicked();
    loser.Tap("BtnYes");
    SettleAndShoot(studio, loser, "result_online_draw");
}

void WalkTableOfFour(const Studio& studio) {
    TestServer server;
    Driver red(studio.Options(&server));
    Driver yellow(studio.Options(&server));
    Driver blue(studio.Options(&server));
    Driver green(studio.Options(&server));
    MeetInLobby(std::array{&red, &yellow, &blue, &green});
    for (Driver* game : {&red, &yellow, &green}) {
        game->Wait(1);
        game->The<GameBoardSFSController>().TellServerToResign();
    }
    blue.WaitFor("DialogEndGame");
    SettleAndShoot(studio, blue, "result_online_four");
}

}  // namespace

// The toast, the pause dialog and the results of local games and online matches.
void TourResult(const Studio& studio) {
    WalkLocalDialogs(studio);
    WalkTableOfTwo(studio);
    WalkTableOfFour(studio);
}

}  // namespace hangars
