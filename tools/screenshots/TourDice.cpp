/*
 * Photographs the 3D die and two board effects in local matches between two people. Every part
 * starts a new match, so the parts don't depend on each other's boards.
 */
#include "Tours.h"
#include "game/match/GameBoardController.h"

namespace hangars {
namespace {

void StartWith(Driver& game, Dice3DType type) {
    game.StartLocal({.red = Seat::Human, .blue = Seat::Human}, {.red = {3, 12}, .blue = {5, 40}});
    game.UseDice3D(type);
    game.Wait(0.4);
}

}  // namespace

// The three ways to roll the 3D die, a banner and an explosion.
void TourDice(const Studio& studio) {
    Driver game(studio.Options());
    StartWith(game, Dice3DType::Throw);
    studio.Shoot(game, "dice_throw");

    StartWith(game, Dice3DType::Shake);
    game.Tap("BtnDice");
    game.Wait(0.5);
    studio.Shoot(game, "dice_in_the_air");
    // Waits for the number itself, as the time the die takes to settle isn't fixed here.
    game.WaitUntil([&game] { return game.Match().rolledNumber > 0; });
    studio.Shoot(game, "dice_settled");

    StartWith(game, Dice3DType::Drag);
    const Vec2 button = game.PlaceOf(game.Find("BtnDice"));
    game.Send({.type = InputEvent::Type::PointerDown, .position = button});
    // The pointer is never lifted, so the picture shows the drag still under way.
    game.Send({.type = InputEvent::Type::PointerMove, .position = button * Vec2(1.3F, 2.4F)});
    studio.Shoot(game, "dice_flick");

    // Red on 3 rolls a 6 and reaches blue's 9; the explosion is shot just after blue has left that
    // place.
    game.StartLocal({.red = Seat::Human, .blue = Seat::Human}, {.red = {3}, .blue = {9}});
    game.Roll(6);
    game.Wait(0.6);
    studio.Shoot(game, "effect_banner");
    game.TapPlane(MyColour::RED, 0);
    game.WaitUntil([&game] { return game.Lands(MyColour::BLUE)[0] != 9; });
    game.Wait(0.15);
    studio.Shoot(game, "effect_explosion");
}

}  // namespace hangars
