/*
 * Closes local games at awkward moments, continues them and compares what comes back with what was
 * there. The first tests aim at single moments: a move under way, a penalty for sixes, a finish on
 * show. Another spoils a good save in one place at a time and expects it to be refused. The
 * parameterised test at the end plays drawn games to their end with closings at random points, and
 * keeps a copy of the last settled position to compare with each resumed game.
 */
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "game/entity/MatchRecord.h"
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/PlaneController.h"
#include "game/services/GameUtil.h"
#include "game/services/LocalSaveUtil.h"
#include "support/Driver.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

using Save = LocalSaveUtil;

constexpr int kDone = Position::kDone;
constexpr LocalSetup kTwoPeople{.red = Seat::Human, .blue = Seat::Human};

// Launches the game again over the data it has saved, then picks up the saved match. References to
// the earlier match must not be used after this call.
void CloseAndContinue(Driver& game) {
    game.Launch([] {});
    game.ContinueLocal();
}

TEST(LocalSave, AGameClosedDuringAMoveOffersTheSameRollAgain) {
    Driver game;
    game.StartLocal(kTwoPeople, {.red = {2}, .blue = {30}}, MyColour::BLUE);
    game.Roll(6);
    game.TapPlane(MyColour::BLUE, 0);
    game.Wait(1);
    // The save names the roll and not the flight in progress: r for a roll, 2 for blue and 6 for
    // the number. That is why the plane stands on 30 again afterwards and the other one can be
    // chosen instead.
    EXPECT_EQ(Save::GetString("la"), "r26NN");

    CloseAndContinue(game);

    EXPECT_EQ(Position::Of(game.Match()), (Position{.red = {2}, .blue = {30}}));
    EXPECT_EQ(game.Match().btnDiceImg->sprite, "dice_6");
    game.MovePlane(1);
    // Once the move is over, the r entry gives way to a p entry for the same seat.
    EXPECT_EQ(Save::GetString("la"), "p2Y");
}

TEST(LocalSave, SixesInARowAndTheirPenaltySurviveClosing) {
    Driver game;
    game.StartLocal(kTwoPeople);
    game.RollAndMove(6, /*plane=*/0);
    game.RollAndMove(6, /*plane=*/1);
    // Closed after two sixes. The count has to come back with the game, or the next six would be
    // taken for the first.
    CloseAndContinue(game);
    game.LoadDice(6, /*further=*/{6});
    game.Tap("BtnDice");
    game.Wait(1);
    EXPECT_EQ(Save::GetString("la"), "r06YY");

    CloseAndContinue(game);
    game.WaitForPerson();

    // The third six sends red's two planes home and passes the turn to blue. The count of 1 shows
    // that the penalty, interrupted and taken up again, was entered once.
    EXPECT_EQ(Position::Of(game.Match()), Position{});
    EXPECT_EQ(game.CurrentColour(), MyColour::BLUE);
    EXPECT_EQ(GameUtil::GetInstance().matchRecord->roll3SixCount[0], 1);
}

TEST(LocalSave, ASeatWhoseFinishWasOnShowDoesNotFinishTwice) {
    Driver game;
    game.StartLocal({.red = Seat::Human, .yellow = Seat::Human, .blue = Seat::Human},
                    {.red = {49, kDone, kDone, kDone}});
    // The 6 carries red's last plane from 49 to the destination and pauses the match to show the
    // finish.
    game.RollAndMove(6, /*plane=*/0);
    ASSERT_EQ(game.Match().status, GameStatus::Paused);

    CloseAndContinue(game);
    game.WaitForPerson();

    EXPECT_EQ(Position::Of(game.Match()), (Position{.red = {kDone, kDone, kDone, kDone}}));
    // A 6 would give red another roll, but a finished seat has no more turns, so yellow is next.
    EXPECT_EQ(game.CurrentColour(), MyColour::YELLOW);
    EXPECT_EQ(game.Match().finishedPlayers.size(), 1U);
}

TEST(LocalSave, AContinuedGameOnTheSmallBoardShowsThePictureOfItsOwnSeats) {
    Driver game;
    game.StartLocal({.yellow = Seat::Human, .green = Seat::Human, .board = 16});
    game.Launch([] {});
    // Leaves red and blue behind as the players of some other game. A picture chosen from them and
    // not from the save would be the rnb one.
    GameUtil::GetInstance().players = {std::make_shared<Player>(MyColour::RED, true),
                                       std::make_shared<Player>(MyColour::BLUE, true)};

    game.ContinueLocal();

    EXPECT_EQ(game.Match().imgMap->sprite, "_Map/map_16_yng");
}

TEST(LocalSave, ASaveThatCannotBePlayedIsRefused) {
    // Seats and colours are numbered from red at 0 through yellow and blue to green at 3. So r16NN
    // is a roll by yellow, who has no seat, and r21NN a 1 for blue, whose planes are all in the
    // hangar and cannot leave it with that number.
    const std::vector<std::pair<const char*, std::function<void()>>> damages = {
        {"no seats", [] { Save::SaveIntArray("ca", {}); }},
        {"one seat", [] { Save::SaveIntArray("ca", {0}); }},
        {"a colour twice",
         [] {
             Save::SaveIntArray("ca", {0, 0});
         }},
        {"no such colour",
         [] {
             Save::SaveIntArray("ca", {0, 7});
         }},
        {"a seat without planes", [] { Save::SaveValue("pp2", ""); }},
        {"a land off the path", [] { Save::SaveValue("pp0", "60#78#79#80"); }},
        {"a plane on the way in its hangar", [] { Save::SaveValue("pp0", "77#78#79#80"); }},
        {"a finished seat with planes left",
         [] {
             Save::SaveBoolArray("if", {true, false});
         }},
        {"an unknown action", [] { Save::SaveValue("la", "x0N"); }},
        {"an impossible number", [] { Save::SaveValue("la", "r099NN"); }},
        {"a choice without a plane to choose", [] { Save::SaveValue("la", "r21NN"); }},
        {"a roll of a seat that does not play", [] { Save::SaveValue("la", "r16NN"); }},
    };
    Driver game;
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // Writes a good save anew for each case, so that the one damage done to it is the sole
        // reason for a refusal.
        Position{.red = {2}}.Save(kTwoPeople, MyColour::RED);
        damage();

        game.ContinueLocal();
        game.Wait(0.5);
        // Refusing also drops the save, so the menu cannot offer it again. The value true is
        // passed for a missing entry, which makes sure that a stored false was read.
        EXPECT_FALSE(Save::GetBool("hs", true));
        game.Tap("DialogMessage/Button1");

        game.WaitForScene(GameUtil::SCENE_MAIN_MENU);
    }
}

// The parameter is a seed, and the helpers find out whether a person is being asked something and
// give a random legal answer.
class InterruptedGame : public testing::TestWithParam<std::uint64_t> {
protected:
    // What a person is asked to do: roll, or move a plane by the number rolled.
    struct Question {
        MyColour colour;
        int numberToMove;  // 0 for a roll.
        int sixesInARow;
        Position position;

        // Comparing all four fields lets one assertion check that a resumed game asks the same
        // seat the same thing in the same position.
        bool operator==(const Question&) const = default;
        friend void PrintTo(const Question& question, std::ostream* out) {
            *out << "colour " << static_cast<int>(question.colour) << ", to move " << question.numberToMove
                 << ", sixes " << question.sixesInARow << ", " << question.position;
        }
    };

    // Every other seat of the drawn ones, from the first, is a person's.
    static LocalSetup WithPeople(LocalSetup setup) {
        // The flag turns over at occupied seats only. With red, blue and green drawn, red and
        // green become people and blue stays as it was drawn.
        bool isPerson = true;
        for (Seat* seat : {&setup.red, &setup.yellow, &setup.blue, &setup.green}) {
            if (*seat == Seat::Empty) continue;
            if (isPerson) *seat = Seat::Human;
            isPerson = !isPerson;
        }
        return setup;
    }

    static std::optional<Question> PersonsQuestion(const GameBoardController& match) {
        // There is no question while the match is paused, a computer has the turn, a plane is
        // moving, or neither the dice nor a plane can be tapped.
        if (match.status != GameStatus::Playing || !match.currentPlayer || !match.currentPlayer->isHuman ||
            match.isMoving || !(match.canRollDice || match.canClickPlane)) {
            return std::nullopt;
        }
        return Question{match.currentPlayer->colour, match.canClickPlane ? match.rolledNumber : 0,
                        match.rolled6Count, Position::Of(match)};
    }

    static void Answer(Driver& game, const Question& question, Random& choices) {
        if (question.numberToMove == 0) return game.Tap("BtnDice");
        std::vector<int> movable;
        for (const PlaneController* plane : game.Match().currentPlayer->planes) {
            if (plane->CanMove(question.numberToMove)) movable.push_back(plane->index);
        }
        // A failed assertion here leaves this function but not the test that called it.
        ASSERT_FALSE(movable.empty());
        // The upper end of Range is not included, so the number of movable planes serves as the
        // limit.
        game.TapPlane(question.colour, movable[choices.Range(0, static_cast<int>(movable.size()))]);
        game.Step();
    }
};

// Whenever it is closed, it must come back exactly as it stood after the last roll that was played out.
// Closed while a person is asked to play, it asks the same.
TEST_P(InterruptedGame, AlwaysResumesWhereItStoodAndReachesItsEnd) {
    // One seed draws the seats, the dice and the stops, so a failing run can be repeated from its
    // parameter.
    Random stops(GetParam());
    Driver game({.setup = {.seed = GetParam()}});
    game.frameSeconds = 0.1;
    game.StartLocal(WithPeople(LocalSetup::Drawn(GetParam())));
    Position stood;
    int restarts = 0;
    int questionsResumed = 0;
    // Declared outside the loop because the handler that sets it stays subscribed to the resumed
    // match during the next pass.
    bool hasPlayed = false;

    for (; !game.Match().IsGameEnded(); ++restarts) {
        // A game that kept falling back to the same point would go on for ever. This limit turns
        // that into a failure.
        ASSERT_LT(restarts, 3000);
        GameBoardController& match = game.Match();
        // Subscribed again in each pass, since a launch brings a new match. The position is copied
        // when a roll has been played out, which is the state a closed game has to return to.
        match.rollPlayed.Subscribe(match, [&](const PlaneController*) { stood = Position::Of(match); });
        std::optional<Question> asked;
        for (int frames = stops.Range(0, 300); frames > 0 && match.status == GameStatus::Playing; --frames) {
            if ((asked = PersonsQuestion(match))) {
                // One question in four is left open and ends the run. The others are answered and
                // cleared, so after the loop asked has a value only if the game was stopped at a
                // question.
                if (stops.Range(0, 4) == 0) break;
                Answer(game, *asked, stops);
                asked.reset();
            }
            game.Step();
        }
        if (match.IsGameEnded()) break;
        // A finish on show is part of the position already, though the copy made after the last
        // completed roll does not have it yet.
        if (match.status == GameStatus::Paused) stood = Position::Of(match);

        CloseAndContinue(game);

        if (asked) {
            GameBoardController& resumed = game.Match();
            hasPlayed = false;
            resumed.rollPlayed.Subscribe(resumed, [&hasPlayed](const PlaneController*) { hasPlayed = true; });
            game.WaitForPerson();
            // Any roll played before the question comes back would mean that the turn had been
            // given to someone else or the number used up.
            ASSERT_FALSE(hasPlayed) << "another seat played first";
            ASSERT_EQ(PersonsQuestion(resumed), asked) << Save::GetString("la");
            ++questionsResumed;
            continue;
        }
        // A roll that was still to be played is taken up in the first frame, by the seat that rolled it.
        Position resumed = Position::Of(game.Match());
        // The seat that is replaying its roll may have planes in motion, so its own row is taken
        // from the copy. The other seats are still compared in full.
        if (game.Match().isMoving) resumed[game.CurrentColour()] = stood[game.CurrentColour()];
        ASSERT_EQ(resumed, stood) << Save::GetString("la");
    }

    EXPECT_EQ(game.Match().finishedPlayers.size(), game.Match().players.size());
    RecordProperty("restarts", restarts);
    RecordProperty("questionsResumed", questionsResumed);
}

// Some 400 interruptions, on boards with flights, shared destinations and the bomb.
INSTANTIATE_TEST_SUITE_P(LocalSave, InterruptedGame, testing::Values(17, 34, 2, 3, 5, 7, 10, 16, 33, 50));

}  // namespace
}  // namespace hangars
