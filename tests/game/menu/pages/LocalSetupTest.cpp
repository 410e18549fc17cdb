/*
 * Tests the page where a local game is set up, from the taps on it to the match that starts and to
 * what a later launch offers again. Seats are compared as four letters in the order red, yellow,
 * blue, green, read once from the page's toggles and once from the players of the match. Launch
 * starts the game again on the same device, so saved values carry over while the state of the menu
 * does not. Boards count from 1 on the buttons but from 0 in the save and the picture names, so
 * board 17 is 16 there.
 */
#include <gmock/gmock.h>

#include "game/entity/Player.h"
#include "game/menu/pages/GUIOptions.h"
#include "game/menu/widgets/BoardChooser.h"
#include "game/services/GameUtil.h"
#include "game/services/LocalSaveUtil.h"
#include "support/Driver.h"
#include "ui/Sprite.h"
#include "ui/Toggle.h"

namespace hangars {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Save = LocalSaveUtil;

class LocalSetupPage : public testing::Test {
protected:
    // Works only while no unfinished game is saved. Otherwise the main menu first shows
    // DialogStartLocalGame, where Button1 continues that game and Button2 leads to this page.
    void Open() {
        game.Tap("GUIMainMenu/BtnLocal");
        game.WaitFor("GUIOptions");
        game.Settle();
    }

    void ChooseBoard(int number) {
        game.Tap("GUIOptions/BtnBoard");
        game.Settle();
        // The gallery does not show all boards at once, so it is scrolled one way for boards from
        // 10 up and the other way for the rest before the tile is tapped.
        game.Scroll(game.PlaceOf(game.Find("Gallery")), number > 9 ? -100 : 100);
        game.Tap("BtnMap" + std::to_string(number));
        game.Settle();
    }

    void Start() {
        game.Tap("GUIOptions/BtnStart");
        game.WaitForScene(GameUtil::SCENE_GAME);
    }

    bool IsOn(const std::string& path) { return game.Find(path).Get<ui::Toggle>()->IsOn(); }

    // A letter for each colour: a Person, the Computer or Nobody.
    std::string SeatsShown() {
        std::string letters;
        for (const std::string colour : {"Red/", "Yellow/", "Blue/", "Green/"}) {
            for (const char* occupant : {"Person", "Computer", "Nobody"}) {
                // A colour with no toggle on, or with two, makes the text shorter or longer than
                // four letters, so a broken group fails the comparison too.
                if (IsOn(colour + occupant)) letters += occupant[0];
            }
        }
        return letters;
    }

    static std::string SeatsPlaying() {
        // The match lists just the seats that are taken, so the rest keep their N. A human on red
        // and a computer on blue give "PNCN". The colour's number is used as the index and has to
        // follow the order of SeatsShown.
        std::string letters = "NNNN";
        for (const auto& seat : GameUtil::GetInstance().players) {
            letters[static_cast<int>(seat->colour)] = seat->isHuman ? 'P' : 'C';
        }
        return letters;
    }

    Driver game;
};

TEST_F(LocalSetupPage, TwoTapsStartAnEasyClassicGameAgainstTheComputer) {
    Open();
    EXPECT_FALSE(game.IsShown("GUIOptions/DangerZone"));
    Start();

    const GameUtil& state = GameUtil::GetInstance();
    EXPECT_EQ(SeatsPlaying(), "PNCN");
    EXPECT_EQ(state.difficulty, Difficulty::EASY);
    EXPECT_THAT(state.takeOffNums, ElementsAre(2, 4, 6));
    EXPECT_FALSE(state.isOnline || state.isUnlimited6 || state.isStackMode || state.isDangerZoneEnable);
    EXPECT_THAT(game.device.EventLines(), Contains("New_Local_Game Player_Cnt=2"));

    game.WaitForPerson();
    // 2 is one of the take-off numbers, so the plane can leave with the first roll.
    game.RollAndMove(2, /*plane=*/0);
}

TEST_F(LocalSetupPage, EveryChoiceReachesTheMatchAndIsOfferedAgainForTheNextGame) {
    Open();
    // Red is not touched and stays a person, which together with these taps makes "PPNC".
    for (const char* chip : {"Yellow/Person", "Green/Computer", "Blue/Nobody", "Hard", "Stacking/On",
                             "BtnMore", "TakeOff/Six", "SixLimit", "DialogOptionsMore/BtnOk"}) {
        game.Tap(chip);
    }
    ChooseBoard(5);
    Start();

    const GameUtil& state = GameUtil::GetInstance();
    EXPECT_EQ(SeatsPlaying(), "PPNC");
    EXPECT_EQ(state.difficulty, Difficulty::HARD);
    EXPECT_THAT(state.takeOffNums, ElementsAre(6));
    EXPECT_TRUE(state.isUnlimited6 && state.isStackMode);
    // Board 5 has index 4, which is also part of the key for its stacking choice. The fallback -1
    // is no board, so a missing value would fail.
    EXPECT_EQ(Save::GetInt("mi", -1), 4);
    EXPECT_TRUE(Save::GetBool("cs_4", false));
    game.WaitForPerson();
    // The match is left unfinished here, which is why the next launch asks whether to continue it.
    game.Roll(1);

    game.Launch();
    game.Tap("GUIMainMenu/BtnLocal");
    game.Tap("DialogStartLocalGame/Button2");
    game.Tap("BtnMore");
    // The fallback is true, so this passes only if false has really been saved.
    EXPECT_FALSE(Save::GetBool("hs", true));
    EXPECT_EQ(SeatsShown(), "PPNC");
    EXPECT_TRUE(IsOn("Hard") && IsOn("TakeOff/Six"));
    EXPECT_FALSE(IsOn("SixLimit"));
    EXPECT_TRUE(IsOn("Stacking/Off")) << "stacking is kept for each board, and the page opens on the first";
}

TEST_F(LocalSetupPage, LeavingThePageWhileTheGateClosesStillStartsTheGame) {
    Open();
    game.Tap("GUIOptions/BtnStart");
    // The page goes while the start is under way, so the start must not depend on the page staying
    // active.
    game.Find("GUIOptions").SetActive(false);
    game.WaitForScene(GameUtil::SCENE_GAME, 1);
}

TEST_F(LocalSetupPage, AnUnfinishedGameIsContinuedFromTheMainMenu) {
    game.StartLocal({.red = Seat::Human, .blue = Seat::Human});
    game.RollAndMove(2, /*plane=*/1);
    // Taken after red's move and before the launch, to compare with the restored match, in which
    // it must be blue's turn.
    const Lands red = game.Lands(MyColour::RED);

    game.Launch();
    game.Tap("GUIMainMenu/BtnLocal");
    game.Tap("DialogStartLocalGame/Button1");
    game.WaitForScene(GameUtil::SCENE_GAME);
    game.WaitForPerson();

    EXPECT_EQ(game.Lands(MyColour::RED), red);
    EXPECT_EQ(game.CurrentColour(), MyColour::BLUE);
    EXPECT_THAT(game.device.EventLines(), Contains("Local_Game_Continue"));
}

TEST_F(LocalSetupPage, TheLastGamesSeatsAreShownAsFarAsTheSaveTellsThem) {
    struct Case {
        std::vector<int> colours;
        std::optional<std::vector<bool>> humans;
        const char* shown;
    };
    // The case without humans has to come first, since a later one would find the flags saved by
    // the case before. Flags belong to places in the list, and a missing flag means a computer:
    // {0, 1, 2} with one true gives "PCCN". Unknown colours are skipped with their flags, so {9,
    // 1, -1, 2} leaves a person on yellow and a computer on blue. A single seat is too few and
    // gives the default "PNCN".
    const Case cases[] = {
        {{1, 3}, std::nullopt, "NCNC"},
        {{0, 1, 2}, std::vector<bool>{true}, "PCCN"},
        {{3}, std::vector<bool>{true}, "PNCN"},
        {{9, 1, -1, 2}, std::vector<bool>{true, true, true, false}, "NPCN"},
    };
    for (const Case& each : cases) {
        Save::SaveIntArray("ca", each.colours);
        if (each.humans) Save::SaveBoolArray("ih", *each.humans);
        game.Step();
        game.Launch();
        Open();
        EXPECT_EQ(SeatsShown(), each.shown);
    }
}

TEST_F(LocalSetupPage, OneSeatIsRefusedAndNothingIsSaved) {
    Open();
    // This leaves red alone on the board.
    game.Tap("Blue/Nobody");
    game.Tap("BtnStart");
    game.Settle();

    EXPECT_EQ(game.TextOf("DialogMessage/LblMessage"), "A game needs at least two players.");
    EXPECT_FALSE(Save::HasKey("mi") || Save::HasKey("dc"));
}

TEST_F(LocalSetupPage, OnlyTheLastBoardOffersTheDangerZoneAndInsistsOnStacking) {
    Save::SaveValue("dzp", 2);
    Open();
    ChooseBoard(17);
    game.Tap("DangerZone/Switch");
    // The place is tapped instead of the toggle, because with the zone on, the toggle must not
    // react and stacking has to stay on.
    game.TapAt(game.PlaceOf(game.Find("Stacking/Off")));
    EXPECT_TRUE(IsOn("Stacking/On"));

    ChooseBoard(3);
    EXPECT_FALSE(game.IsShown("GUIOptions/DangerZone"));
    game.Tap("Stacking/Off");
    EXPECT_TRUE(IsOn("Stacking/Off"));

    // The zone is off again after the detour to another board, as it had not been saved, so this
    // tap switches it on.
    ChooseBoard(17);
    game.Tap("DangerZone/Switch");
    Start();
    EXPECT_TRUE(GameUtil::GetInstance().isDangerZoneEnable && GameUtil::GetInstance().isStackMode);
    EXPECT_TRUE(Save::GetBool("dz_16", false));
    EXPECT_EQ(Save::GetInt("mi", -1), 16);
    // Starting with the zone on brings the 2 saved at the beginning down to 0.
    EXPECT_EQ(Save::GetInt("dzp", -1), 0);
}

TEST_F(LocalSetupPage, TheDangerZoneBoardShowsItsRingWhileTheZoneIsOn) {
    // The picture on the page and the tile in the chooser are read together, since both must
    // change with the switch.
    const auto pictures = [this] {
        return std::vector{game.Find("BtnBoardPicture/Picture").Get<ui::Sprite>()->sprite,
                           game.The<BoardChooser>().tiles.at(16).picture.sprite};
    };
    const std::vector<std::string> withRing(2, "_Map/map_16_dz");
    const std::vector<std::string> without(2, "_Map/map_16");
    Open();
    ChooseBoard(17);
    EXPECT_EQ(pictures(), without);
    game.Tap("DangerZone/Switch");
    EXPECT_EQ(pictures(), withRing);
    game.Tap("DangerZone/Switch");
    EXPECT_EQ(pictures(), without);

    game.Tap("DangerZone/Switch");
    // Choosing another board drops a switch that no started game has saved, so board 17 comes back
    // without its ring. After Start the ring also survives a new launch.
    ChooseBoard(3);
    EXPECT_EQ(game.Find("BtnBoardPicture/Picture").Get<ui::Sprite>()->sprite, "_Map/map_2");
    ChooseBoard(17);
    EXPECT_EQ(pictures(), without) << "the switch is as it was last saved";
    game.Tap("DangerZone/Switch");
    Start();
    game.Launch();
    game.Tap("GUIMainMenu/BtnLocal");
    game.Tap("DialogStartLocalGame/Button2");
    game.Settle();
    ChooseBoard(17);
    EXPECT_EQ(pictures(), withRing);
}

TEST_F(LocalSetupPage, TheBoardIsKeptWhileTheMenuStaysAndIsTheFirstOnceItIsLoadedAgain) {
    const auto boardShown = [this] { return game.TextOf("GUIOptions/BtnBoard"); };
    Open();
    ChooseBoard(5);
    const std::string fifth = boardShown();
    game.Tap("GUIOptions/BtnBack");
    game.Settle();
    // Makes the main menu ask as if a game were unfinished, so the page is reached through Button2
    // without having played.
    LocalSaveUtil::SaveValue("hs", true);
    game.Tap("GUIMainMenu/BtnLocal");
    game.Tap("DialogStartLocalGame/Button2");
    game.Settle();
    EXPECT_EQ(boardShown(), fifth);

    Start();
    game.Launch();
    game.Tap("GUIMainMenu/BtnLocal");
    game.Tap("DialogStartLocalGame/Button2");
    game.Settle();
    // The page opens on another board after the launch, although the save still names index 4.
    EXPECT_NE(boardShown(), fifth);
    EXPECT_EQ(Save::GetInt("mi", -1), 4);
}

TEST_F(LocalSetupPage, CheatWidensTheTakeOffNumbersAndIsNotOfferedAgain) {
    Open();
    game.Tap("Cheat");
    Start();
    EXPECT_THAT(GameUtil::GetInstance().takeOffNums, ElementsAre(2, 4, 6, 8, 10, 12));

    // Without this the launch would find the unfinished game, and Open would meet the dialog
    // instead of the page.
    GameUtil::GetInstance().CleanLocalSave();
    game.Step();
    game.Launch();
    Open();
    EXPECT_TRUE(IsOn("Easy"));
}

TEST_F(LocalSetupPage, TheBackKeyClosesWhatIsOpenBeforeItLeavesThePage) {
    Open();
    // The help button of the danger zone is offered on this board alone.
    ChooseBoard(17);
    const std::pair<const char*, const char*> popups[] = {{"BtnMore", "DialogOptionsMore"},
                                                          {"BtnBoard", "BoardChooser"},
                                                          {"BtnDangerZoneHelp", "DialogDangerZone"}};
    for (const auto& [button, popup] : popups) {
        game.Tap(button);
        game.Settle();
        // Stops the test here if the popup is missing, as Escape would then leave the page and
        // make the later checks meaningless.
        ASSERT_TRUE(game.IsShown(popup));
        game.Press(Key::Escape);
        game.Settle();
        EXPECT_FALSE(game.IsShown(popup)) << popup;
        EXPECT_TRUE(game.CanTap("BtnStart")) << popup;
    }

    game.Press(Key::Escape);
    game.Settle();
    EXPECT_TRUE(game.CanTap("GUIMainMenu/BtnLocal"));
}

TEST_F(LocalSetupPage, AloneAPlayerPicksAColourAndFacesTheComputer) {
    // Open would settle and let frames pass, but the flag below has to be set before the page's
    // first one.
    game.Tap("GUIMainMenu/BtnLocal");
    game.WaitFor("GUIOptions");
    auto& page = game.The<GUIOptions>();
    page.isMultiplayer = false;  // In time for its first frame.
    game.Tap("BtnPlaneGreen");
    Start();

    // Green is the person, and the computer sits two colours away on yellow, just as blue faces
    // red in the default game.
    EXPECT_EQ(SeatsPlaying(), "NCNP");
}

}  // namespace
}  // namespace hangars
