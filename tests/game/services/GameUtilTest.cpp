/*
 * Checks the rules that GameUtil applies to screens, dice, coins, daily limits, rejoining, chat,
 * mail and analytics, and how the three save utilities store values. A test writes saved values,
 * moves the clock by hand and asks GameUtil for its verdict. Launching again stands for a restart:
 * the device and its save files stay, while state held in memory starts anew. Settings and screen
 * sizes are therefore changed before a launch, and player state after it.
 */
#include <gmock/gmock.h>

#include "engine/Clock.h"
#include "game/entity/Player.h"
#include "game/services/GameUtil.h"
#include "game/services/LocalSaveUtil.h"
#include "game/services/OnlineSaveUtil.h"
#include "game/services/PrefsUtil.h"
#include "platform/analytics/Analytics.h"
#include "support/BareGame.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GameState : public ::testing::Test {
protected:
    GameState() { game.Launch(); }
    static GameUtil& State() { return GameUtil::GetInstance(); }
    // Moves the clock without running a frame. Work that needs frames, such as the analytics
    // check, advances only with game.Wait.
    static void PassSeconds(double seconds) { Clock::Get().utcSeconds += seconds; }

    BareGame game;
};

TEST_F(GameState, ClassesTheScreenByItsShape) {
    const struct {
        int width;
        int height;
        ScreenRatio shape;
    } cases[] = {
        {1536, 2048, ScreenRatio::IPad},  {1000, 1490, ScreenRatio::IPhone4},
        {640, 960, ScreenRatio::General}, {1920, 1080, ScreenRatio::Iphone5},
        {1080, 2160, ScreenRatio::S8},    {1125, 2436, ScreenRatio::IPhoneX},
        {1440, 3200, ScreenRatio::S21},
    };
    for (const auto& each : cases) {
        game.setup.width = each.width;
        game.setup.height = each.height;
        game.Launch();
        EXPECT_EQ(State().screenRatio, each.shape) << each.width << "x" << each.height;
    }
}

TEST_F(GameState, AtTheCheatLevelOnlyTheComputersTwelveIsASix) {
    const Player human(MyColour::RED, true);
    const Player computer(MyColour::BLUE, false);
    EXPECT_TRUE(State().RolledSix(computer, 6));

    // From here the computer's 6 is an ordinary number and its 12 takes the place of a six. The
    // human player's 6 is untouched.
    State().difficulty = Difficulty::Cheat;
    EXPECT_FALSE(State().RolledSix(computer, 6));
    EXPECT_TRUE(State().RolledSix(computer, 12));
    EXPECT_TRUE(State().RolledSix(human, 6));

    // A setting of 3 admits the even numbers up to 12. A setting of 1 leaves only 6, even at the
    // cheat level.
    State().SetTakeOffNumbers(3);
    EXPECT_THAT(State().takeOffNums, ElementsAre(2, 4, 6, 8, 10, 12));
    State().SetTakeOffNumbers(1);
    EXPECT_THAT(State().takeOffNums, ElementsAre(6));
}

TEST_F(GameState, TheDailyAwardReturnsAtLocalMidnight) {
    EXPECT_TRUE(State().HasDailyAward());
    PrefsUtil::SaveValue(PrefsUtil::LastTookDailyAwardDate, "03/14/2026", kEncrypted);

    // The difference between two local times is added to the UTC clock, which lands local time
    // exactly on 23:59:59. One more second changes the date and brings the award back.
    PassSeconds(*ParseTime("03/14/2026 23:59:59") - LocalNow());
    EXPECT_FALSE(State().HasDailyAward());
    PassSeconds(1);
    EXPECT_TRUE(State().HasDailyAward());

    // A date that cannot be read counts as an award not yet taken, so a damaged save does not lock
    // the player out.
    PrefsUtil::SaveValue(PrefsUtil::LastTookDailyAwardDate, "tomorrow", kEncrypted);
    EXPECT_TRUE(State().HasDailyAward());
}

TEST_F(GameState, BankruptHelpIsGivenTwiceADayBelow200Coins) {
    // One coin below the limit. The status is 1 when help is available, -2 when both helpings of
    // the day are used, and -1 when the player has too many coins.
    State().SaveCoins(199);
    PrefsUtil::SaveValue(PrefsUtil::LastBankruptRedeemDate, FormatDate(LocalNow()), kEncrypted);
    PrefsUtil::SaveValue(PrefsUtil::BankruptRedeemTimes, 1, kEncrypted);
    EXPECT_EQ(State().GetBankruptRedeemptionStatus(), 1);

    PrefsUtil::SaveValue(PrefsUtil::BankruptRedeemTimes, 2, kEncrypted);
    EXPECT_EQ(State().GetBankruptRedeemptionStatus(), -2);

    PassSeconds(kSecondsPerDay);
    EXPECT_EQ(State().GetBankruptRedeemptionStatus(), 1);
    // Asking for the status on a new day also resets the saved count. The default of -1 tells a
    // stored 0 from a missing value.
    EXPECT_EQ(PrefsUtil::GetInt(PrefsUtil::BankruptRedeemTimes, -1, kEncrypted), 0);

    // 199 + 1 = 200, which is no longer below the limit.
    State().AddCoins(1);
    EXPECT_EQ(State().GetBankruptRedeemptionStatus(), -1);
}

TEST_F(GameState, AMatchIsRejoinedUnaskedFor30SecondsAndOnRequestFor5Minutes) {
    OnlineSaveUtil::SaveValue(OnlineSaveUtil::ServerRoomID, 7);
    OnlineSaveUtil::SaveValue(OnlineSaveUtil::LastActionTime, FormatTime(LocalNow()));

    PassSeconds(30);
    EXPECT_EQ(State().GetLastRoomID(true, true), 7);
    // Now 31 s have passed. With the second argument true the limit is 30 s, without it 5 minutes.
    // Failing the short limit does not forget the match, as the next call still finds it.
    PassSeconds(1);
    EXPECT_EQ(State().GetLastRoomID(true, true), -1);
    EXPECT_EQ(State().GetLastRoomID(true, false), 7);

    // 30 + 1 + 270 = 301 s, one past five minutes. The order of the three calls matters: with
    // false first the age is ignored and the save left alone, while the call with true finds the
    // match too old and erases it, so the last call finds nothing.
    PassSeconds(270);
    EXPECT_EQ(State().GetLastRoomID(false, false), 7);
    EXPECT_EQ(State().GetLastRoomID(true, false), -1);
    EXPECT_EQ(State().GetLastRoomID(false, false), -1) << "The match is forgotten.";
}

TEST_F(GameState, TheSpeedOfAnOnlineMatchLeavesTheLocalOneAlone) {
    State().isOnline = true;
    State().UpdatePlaneSpeed({nullptr}, 1);
    EXPECT_EQ(OnlineSaveUtil::GetInt(OnlineSaveUtil::Speed, 0), 1);
    // HasKey is asked rather than the value, since a speed equal to the default would otherwise
    // look as if nothing had been written.
    EXPECT_FALSE(LocalSaveUtil::HasKey(LocalSaveUtil::Speed));
}

TEST_F(GameState, TheRecordFollowsTheLanguagesWordOrder) {
    PrefsUtil::SaveValue(PrefsUtil::WinCount, 3);
    PrefsUtil::SaveValue(PrefsUtil::LoseCount, 2);
    // No draws were saved, so their count reads as 0.
    EXPECT_EQ(State().GetRecordsTextFromSave(nullptr), "Win:3 Lose:2 Draw:0");
    ui::Localization::Get().SetLanguage("ZH-CN");
    EXPECT_EQ(State().GetRecordsTextFromSave(nullptr), "3胜 2负 0和");
}

TEST_F(GameState, ChatIsMaskedAndCutBetweenCharacters) {
    // The limit is 50, so one place is left. A Chinese character fits it; an emoji needs two and
    // is dropped whole instead of being split.
    const std::string fortyNine(49, 'a');
    // Masking also works inside longer words and with a capital first letter, but leaves the word
    // in full capitals alone.
    EXPECT_EQ(State().FilterMessage("Fuck fuckfuck FUCK"), "Fxxk fxxkfxxk FUCK");
    EXPECT_EQ(State().FilterMessage(fortyNine + "飛機"), fortyNine + "飛");
    EXPECT_EQ(State().FilterMessage(fortyNine + "😀"), fortyNine) << "An emoji counts as two.";
}

TEST_F(GameState, ANicknameCannotAddFieldsToTheSupportMail) {
    State().SendEmail();
    EXPECT_THAT(game.device.openedUrls, IsEmpty()) << "There is no address.";

    // The address is taken up at launch, hence the restart before the second try.
    game.device.settings.links.supportMail = "help@example.com";
    game.Launch();
    // Unescaped, the & would end the subject and start a cc field. It must arrive as %26, and the
    // = as %3D, inside the subject.
    State().myNickName = "A&cc=b";
    PrefsUtil::SaveValue(PrefsUtil::UserId, "12");
    State().SendEmail();
    EXPECT_THAT(game.device.openedUrls,
                ElementsAre("mailto:help@example.com"
                            "?subject=Four%20Hangars%20feedback%20%28Android%20A%26cc%3Db%20-%2012%29"
                            "&body=%0A%0A%0AGame%20Version%3A%202.5.0%0ADevice%20OS%3A%20Test%20OS%201.0"
                            "%0ADevice%20Model%3A%20Test%20%26%20Model"));
}

TEST_F(GameState, OfTheEventsBeforeAnalyticsIsReadyOnlyTheFirstIsKept) {
    // An event given as a list of parameters is dropped before analytics is ready and does not
    // take the one waiting place. That goes to "first"; "second" finds it taken and is lost, and
    // "third" is sent at once.
    State().TrackEvent("listed", {{"item", "x"}});
    game.Wait(0.1);
    State().TrackEvent("first", "coins", 5);
    State().TrackEvent("second");
    game.Wait(0.1);
    State().TrackEvent("third", "page", "Room");
    EXPECT_THAT(game.device.EventLines(), ElementsAre("first coins=5", "third page=Room"));
}

TEST_F(GameState, AFailedAnalyticsCheckIsNotRepeated) {
    game.device.analyticsStatus = platform::DependencyStatus::UnavailableOther;
    State().TrackEvent("first");
    game.Wait(0.1);
    // Analytics has become available, but the failed result stands for the rest of the run, so
    // neither event is sent.
    game.device.analyticsStatus = platform::DependencyStatus::Available;
    State().TrackEvent("second");
    game.Wait(0.1);
    EXPECT_THAT(game.device.events, IsEmpty());
}

TEST_F(GameState, TheThreeStoresKeepTheirOwnValuesAcrossARestart) {
    PrefsUtil::SaveValue(PrefsUtil::HasRated, true);
    OnlineSaveUtil::SaveValue(OnlineSaveUtil::HasRatioCount, false);
    OnlineSaveUtil::SaveStringArray(OnlineSaveUtil::PlayerIDs, {"1", "2"}, kEncrypted);
    LocalSaveUtil::SaveValue(LocalSaveUtil::GetMapSaveString(LocalSaveUtil::CanStack, 12), true);
    // Larger than a 32-bit integer can hold, so a narrowing anywhere between saving and loading
    // would show.
    State().SaveCoins(5'000'000'000);
    game.Launch();

    // The values are read back by their literal keys. This pins the names used in existing saves,
    // and shows that the same key "hr" holds true in one store and false in another.
    EXPECT_TRUE(PrefsUtil::GetBool("hr", false));
    EXPECT_FALSE(OnlineSaveUtil::GetBool("hr", true));
    EXPECT_THAT(OnlineSaveUtil::GetStringArray("pid", kEncrypted),
                ::testing::Optional(ElementsAre("1", "2")));
    EXPECT_TRUE(game.device.saveFiles["savedata2"]["pid"].encrypted);
    EXPECT_TRUE(LocalSaveUtil::GetBool("cs_12", false));
    EXPECT_FALSE(LocalSaveUtil::HasKey(LocalSaveUtil::GetMapSaveString(LocalSaveUtil::CanStack, 0)));
    EXPECT_EQ(State().GetCoinsFromSave(), 5'000'000'000);
}

TEST_F(GameState, ATestIdHasItsOwnFilesUntilTheGameEnds) {
    State().SaveCoins(10);
    // Changes the shared prefix in place, so the stores move to other files at once and the 10
    // coins are out of sight. The launch restores the prefix, and the 20 coins stay behind in
    // 77savedata1.
    PrefsUtil::pathPrefix().insert(0, "77");
    EXPECT_EQ(State().GetCoinsFromSave(), 0);
    State().SaveCoins(20);

    game.Launch();
    EXPECT_EQ(State().GetCoinsFromSave(), 10);
    EXPECT_TRUE(game.device.saveFiles.contains("77savedata1"));
}

}  // namespace
}  // namespace hangars
