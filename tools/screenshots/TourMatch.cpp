/*
 * Photographs local matches in one game that is started again for each picture's rules. TourTurn
 * follows a single turn from the roll to the computer's answer, while TourOptions sets up a board
 * for each option. TourOptions ends by damaging the save, so a new stop belongs before that.
 */
#include "Tours.h"
#include "game/match/GameBoardController.h"
#include "game/services/LocalSaveUtil.h"

namespace hangars {
namespace {

constexpr Seat kHuman = Seat::Human;
constexpr Seat kComputer = Seat::Computer;

// A board with planes spread out, one of red's done and both of yellow's on the same place, so one
// picture shows several states.
Position MidGame() {
    return {.red = {3, 12, Position::kDone}, .yellow = {20, 20}, .blue = {40, 66}, .green = {70, 44}};
}

void TourTurn(const Studio& studio, Driver& game) {
    game.StartLocal({kHuman, kComputer, kComputer, kComputer}, MidGame());
    game.Wait(2.5);
    studio.Shoot(game, "match_roll");

    const Vec2 corner = game.PlaceOf(game.Find("Plane_red"));
    // Two taps on the same spot with no wait between them make the double tap that zooms in.
    game.TapAt(corner);
    game.TapAt(corner);
    game.Wait(0.5);
    studio.Shoot(game, "match_zoomed");

    game.Roll(1);
    game.Wait(0.3);
    studio.Shoot(game, "match_choose_zoomed");
    game.TapPlane(MyColour::RED, 0);
    // The turn passing to yellow shows that red's move is over and the computer is on.
    game.WaitUntil([&game] { return game.CurrentColour() == MyColour::YELLOW; });
    game.Wait(0.5);
    studio.Shoot(game, "match_computer");
}

void TourOptions(const Studio& studio, Driver& game) {
    // On a tall screen two people get the second control.
    game.StartLocal({kHuman, kHuman, kComputer, kComputer}, MidGame(), MyColour::YELLOW);
    game.Roll(4);
    game.Wait(0.3);
    studio.Shoot(game, "match_choose");

    game.StartLocal({.red = kHuman, .green = kComputer, .difficulty = Difficulty::Cheat}, MidGame(),
                    MyColour::GREEN);
    game.Wait(1.5);
    studio.Shoot(game, "match_two_dice");

    game.StartLocal({.red = kHuman, .yellow = kComputer, .blue = kHuman, .board = 16},
                    {.red = {2}, .blue = {5}});
    game.Wait(1);
    studio.Shoot(game, "match_no_danger_zone");

    game.StartLocal({.red = kHuman, .blue = kHuman, .board = 16, .stack = true, .dangerZone = true},
                    {.red = {2, 2, 2}, .blue = {5}}, MyColour::BLUE);
    // Red's three planes start stacked on 2, and the roll of 2 is played with the first of them.
    game.RollAndMove(2, /*plane=*/0);
    game.Wait(1);
    studio.Shoot(game, "match_danger_zone");

    // Overwrites the saved last action with a word that is no action, so ContinueLocal has to deal
    // with a damaged save.
    LocalSaveUtil::SaveValue(LocalSaveUtil::LastAction, "damaged");
    game.ContinueLocal();
    game.Wait(0.5);
    studio.Shoot(game, "match_damaged_save");
}

}  // namespace

// A local game's turn from the roll to the computer's answer, and the options that change the screen.
void TourMatch(const Studio& studio) {
    Driver game(studio.Options());
    TourTurn(studio, game);
    TourOptions(studio, game);
}

}  // namespace hangars
