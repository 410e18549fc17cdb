/*
 * Checks how the answer to the update request turns into messages, opened pages and news. The
 * fixture serves one prepared answer from a local server, launches the game and runs the request
 * to its end; the tests then look at the native message box, the opened addresses and the stored
 * list of viewed news. An entry of that list is an id, an underscore and a date, and the last
 * tests work on it directly, without a server.
 */
#include "game/services/APIUtil.h"
#include "game/services/PrefsUtil.h"
#include "game/services/WebFlow.h"
#include "platform/Platform.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Texts = std::vector<std::string>;

class UpdateCheck : public WebFlow {
protected:
    void Check(const Answer& answer) {
        answers["/varnholt/get_info.php"] = answer;
        // The order matters: launching sets the normal time-out, which ExpectTheAnswer may then
        // shorten. The start count is raised to 2 because no news is due on a first start.
        Launch();
        ExpectTheAnswer(answer);
        PrefsUtil::SaveValue(PrefsUtil::StartedTimes, 2);
        game.RunToEnd(APIUtil::GetInstance().CheckUpdate());
    }

    static platform::NativeMessageBox& Box() { return platform::Platform::Get().messageBox; }
};

TEST_F(UpdateCheck, KeepsNewsPendingWhileTheMainMenuIsNotInFront) {
    // The id comes as a number and the interval as text; either kind is accepted for both uses
    // here.
    Check(Ok(R"({"nid": 7, "nin": "3", "nti": "Hello", "nco": "Two\nlines", "vgu": 25})"));

    const APIUtil& api = APIUtil::GetInstance();
    EXPECT_EQ(server.Requests().at(0).url, "/varnholt/get_info.php?p=A&l=en&c=HK");
    EXPECT_EQ(api.newsContent, "Two\nlines");
    EXPECT_EQ(api.newsInterval, 3);
    EXPECT_TRUE(api.hasPendingNews);
    EXPECT_EQ(PrefsUtil::GetStringList(PrefsUtil::NewsViewed), Texts{"7_03/14/2026"});
    EXPECT_EQ(game.NativeMessage(), "") << "Version 25 is this one.";
}

TEST_F(UpdateCheck, EncodesTheCountry) {
    // Unencoded, this country would end its own parameter and add a second p to the query.
    game.device.plugin.emplace().answers = {{"getLanguage", std::string("zh-CN")},
                                            {"getCountryCode", std::string("X&p=B")}};
    Check(Ok("{}"));
    EXPECT_EQ(server.Requests().at(0).url, "/varnholt/get_info.php?p=A&l=sc&c=X%26p%3DB");
}

TEST_F(UpdateCheck, AnOptionalUpdateCanBeDeclinedOrLeadsToTheStorePage) {
    game.device.settings.links.storePage = "https://store.example/game";
    // No is pressed first and Yes second, so the single address at the end comes from the second
    // pass.
    for (const std::size_t button : {1, 0}) {
        Check(Ok(R"({"vgu": 26, "vfu": 25})"));
        ASSERT_NE(Box().Current(), nullptr);
        EXPECT_THAT(Box().Current()->buttons, ElementsAre("Yes", "No"));
        Box().Press(button);
        game.Wait(0.1);
        EXPECT_FALSE(game.Use().HasQuit());
    }
    EXPECT_THAT(game.device.openedUrls, ElementsAre("https://store.example/game"));
}

TEST_F(UpdateCheck, ACompulsoryUpdateOpensOnlyAWebAddressAndQuitsEitherWay) {
    for (const std::string url : {"file:///etc/passwd", "--help", "https://example.com/new"}) {
        // The running version is 25, so a vfu of 26 makes the update compulsory; with 25, as in
        // the test above, it can be declined.
        Check(Ok(R"({"vgu": 26, "vfu": 26, "url": ")" + url + "\"}"));
        Box().Cancel();
        // Cancelling must not dismiss the box, so it has to be there still.
        ASSERT_NE(Box().Current(), nullptr);
        EXPECT_THAT(Box().Current()->buttons, ElementsAre("Yes"));
        Box().Press(0);
        game.Settle();
        EXPECT_TRUE(game.Use().HasQuit());
    }
    EXPECT_THAT(game.device.openedUrls, ElementsAre("https://example.com/new"));
}

TEST_F(UpdateCheck, AnIdTooLongForTheProfileIsNoNews) {
    const auto news = [](std::size_t idLength) {
        return Ok(R"({"nid": ")" + std::string(idLength, '7') + R"(", "nti": "Hello", "nco": "x"})");
    };
    // An id of 1,048,576 characters is refused before it is recorded; one of 64 is still taken.
    Check(news(1 << 20));
    EXPECT_FALSE(APIUtil::GetInstance().hasPendingNews);
    EXPECT_EQ(PrefsUtil::GetStringList(PrefsUtil::NewsViewed), std::nullopt);

    Check(news(64));
    EXPECT_TRUE(APIUtil::GetInstance().hasPendingNews);
    EXPECT_EQ(PrefsUtil::GetStringList(PrefsUtil::NewsViewed), Texts{std::string(64, '7') + "_03/14/2026"});
}

class FailedUpdateCheck : public UpdateCheck, public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(FailedUpdateCheck, PassesInSilence) {
    Check(GetParam().answer);
    EXPECT_EQ(game.NativeMessage(), "");
    EXPECT_EQ(APIUtil::GetInstance().newsInterval, 999);
    EXPECT_THAT(game.log, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, FailedUpdateCheck, BadAnswers(R"({"vgu": 99})"),
                         ::testing::PrintToStringParamName());

TEST(News, IsDueWhenNewOrAfterItsIntervalAndOldItemsAreForgottenOneAtATime) {
    // Today is 03/14/2026 and the interval is 7 days: an entry of 03/07 is due again, one of 03/11
    // is not, and an unreadable date counts as due. A call drops at most one old entry, so of two
    // that are 53 and 41 days old the second stays; one of 13 days is kept. On the first start
    // nothing changes. The id ends at the last underscore, as new_year shows.
    const struct {
        int starts;
        std::string id;
        Texts before;
        bool isDue;
        Texts after;
    } cases[] = {
        {1, "7", {"1_01/01/2020"}, false, {"1_01/01/2020"}},
        {2, "7", {"7_03/11/2026"}, false, {"7_03/11/2026"}},
        {2, "7", {"7_03/07/2026"}, true, {"7_03/14/2026"}},
        {2, "7", {"7_soon", "junk"}, true, {"7_03/14/2026", "junk"}},
        {2, "8", {"5_02/01/2026", "6_01/20/2026"}, true, {"5_02/01/2026", "8_03/14/2026"}},
        {2, "7", {"0_02/01/2026", "7_03/04/2026"}, true, {"7_03/14/2026"}},
        {2, "7", {"7_03/13/2026", "0_02/01/2026", "1_03/01/2026"}, false, {"7_03/13/2026", "1_03/01/2026"}},
        {2, "new_year", {"new_year_03/13/2026"}, false, {"new_year_03/13/2026"}},
    };
    BareGame game;
    game.Launch();
    APIUtil& api = APIUtil::GetInstance();
    api.newsTitle = api.newsContent = "text";
    api.newsInterval = 7;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.before.front());
        api.newsId = each.id;
        PrefsUtil::SaveValue(PrefsUtil::StartedTimes, each.starts);
        PrefsUtil::SaveStringList(PrefsUtil::NewsViewed, each.before);
        EXPECT_EQ(api.NeedDisplayNews(), each.isDue);
        EXPECT_EQ(PrefsUtil::GetStringList(PrefsUtil::NewsViewed), each.after);
    }
}

TEST(News, TheProfileKeepsOnlyTheNewestItemsAndForgetsOverlongOnes) {
    BareGame game;
    game.Launch();
    APIUtil& api = APIUtil::GetInstance();
    api.newsTitle = api.newsContent = "text";
    PrefsUtil::SaveValue(PrefsUtil::StartedTimes, 2);
    // Both entries are dated today, so the first one goes for its length and not for its age.
    PrefsUtil::SaveStringList(PrefsUtil::NewsViewed,
                              {std::string(1 << 20, 'x') + "_03/14/2026", "5_03/14/2026"});
    api.newsId = "6";
    EXPECT_TRUE(api.NeedDisplayNews());
    EXPECT_EQ(PrefsUtil::GetStringList(PrefsUtil::NewsViewed), (Texts{"5_03/14/2026", "6_03/14/2026"}));

    for (int item = 0; item < 200; ++item) {
        api.newsId = std::to_string(1000 + item);
        EXPECT_TRUE(api.NeedDisplayNews());
    }
    const Texts seen = PrefsUtil::GetStringList(PrefsUtil::NewsViewed).value();
    EXPECT_EQ(seen.size(), 50U);
    // The cap is 50: the last id is 1199, and 1199 - 49 = 1150 is the oldest one left.
    EXPECT_EQ(seen.front(), "1150_03/14/2026");
    EXPECT_EQ(seen.back(), "1199_03/14/2026");
}

}  // namespace
}  // namespace hangars
