/*
 * Makes up the rules and seats of a local match and puts them where the game looks for them. Drawn
 * derives a whole setup from one number, and Apply writes a setup both to the saved values and to
 * the GameUtil of the current engine, so that engine must be in use beforehand.
 */
#include "support/LocalSetup.h"

#include "engine/Random.h"
#include "game/entity/Player.h"
#include "game/services/GameUtil.h"
#include "game/services/LocalSaveUtil.h"
#include "rules/board/Board.h"

namespace hangars {

LocalSetup LocalSetup::Drawn(std::uint64_t seed) {
    Random random(~seed);  // Not the numbers that a game with this seed will roll.
    const auto tossCoin = [&random] { return random.Range(0, 2) == 1; };

    LocalSetup setup;
    setup.board = static_cast<int>(seed % rules::kBoardCount);
    // The upper end of a range is left out, so the added one lets Cheat be drawn too. The draws
    // share one generator: adding or moving one changes what the later ones give for the same
    // seed.
    setup.difficulty = static_cast<Difficulty>(random.Range(0, static_cast<int>(Difficulty::Cheat) + 1));
    setup.takeOff = random.Range(1, 4);
    setup.stack = tossCoin();
    // The coin is tossed only on the board that has a danger zone.
    setup.dangerZone = setup.board == rules::kDangerZoneBoard && tossCoin();
    setup.unlimitedSixes = tossCoin();

    std::vector<Seat*> empty = {&setup.red, &setup.yellow, &setup.blue, &setup.green};
    for (int seats = random.Range(2, rules::kColourCount + 1); seats > 0; --seats) {
        // A seat that is taken leaves the list, so none is drawn twice: after a 1 takes yellow,
        // the next draw is among red, blue and green.
        const auto taken = empty.begin() + random.Range(0, static_cast<int>(empty.size()));
        **taken = Seat::Computer;
        empty.erase(taken);
    }
    return setup;
}

void LocalSetup::Apply() const {
    using Save = LocalSaveUtil;
    Save::SaveValue(Save::MapID, board);
    Save::SaveValue(Save::Difficulty, static_cast<int>(difficulty));
    Save::SaveValue(Save::TakeOffType, takeOff);
    Save::SaveValue(Save::Unlimited6, unlimitedSixes);
    // These two are kept for each board apart, under a key made from the board's number.
    Save::SaveValue(Save::GetMapSaveString(Save::CanStack, board), stack);
    Save::SaveValue(Save::GetMapSaveString(Save::EnabledDangerZone, board), dangerZone);
    Save::SaveValue(Save::DangerZoneProgress, 0);

    GameUtil& game = GameUtil::GetInstance();
    game.isOnline = false;
    game.gameType = GameType::LocalNew;
    game.difficulty = difficulty;
    game.SetTakeOffNumbers(takeOff);
    game.isUnlimited6 = unlimitedSixes;
    game.isStackMode = stack;

    // Emptied first, so that applying a second setup does not add to the players of the first.
    game.players.clear();
    // Indexed by the number of the colour, so the order here must be that of MyColour.
    const std::array seats = {red, yellow, blue, green};
    for (const MyColour colour : rules::kColours) {
        const Seat seat = seats[static_cast<int>(colour)];
        if (seat != Seat::Empty)
            game.players.push_back(std::make_shared<Player>(colour, seat == Seat::Human));
    }
}

}  // namespace hangars
