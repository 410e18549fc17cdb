/*
 * Checks the three ranking tabs, first with accounts on the test server and then with hand-written
 * replies that no real player's figures would give. Rows turns the visible lines into text in
 * their order on the page, so one comparison covers rank, name and record. A Reply has to be in
 * place before the tap that sends the request.
 */
#include "game/menu/SignedIn.h"
#include "game/menu/pages/GUIRank.h"
#include "game/menu/widgets/RankItemController.h"
#include "ui/Grid.h"
#include "ui/Label.h"

namespace hangars {
namespace {

using server::Outcome;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RankingPage : public SignedIn {
protected:
    std::string AddPlayer(const std::string& nickname) {
        // The key is the first letter 64 times over, so players in one test need names that begin
        // with different letters.
        std::string id = server.accounts.LogIn("guest", std::string(64, nickname[0]))->id;
        server.accounts.Rename(id, nickname);
        return id;
    }

    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const auto* row :
             game.The<GUIRank>().rankGrid->gameObject->GetAllInChildren<RankItemController>()) {
            // Rows left from a longer ranking remain as hidden children and must not count.
            if (!row->gameObject->ActiveInHierarchy()) continue;
            rows.push_back(row->lblRank->Text() + " " + row->lblName->Text() + " " + row->lblRecord->Text());
        }
        return rows;
    }

    // Answers every request with the reply for the first part of its address that fits.
    void Reply(std::vector<std::pair<std::string, std::string>> replies) {
        // The replies are copied into the handler, which outlives this call. The handler replaces
        // the one before it, and a request that fits no part gets no answer.
        game.device.web =
            [replies](const platform::HttpRequest& request) -> std::optional<platform::HttpReply> {
            for (const auto& [part, body] : replies) {
                if (request.url.find(part) != std::string::npos) return platform::HttpReply{200, body};
            }
            return std::nullopt;
        };
    }
};

TEST_F(RankingPage, ShowsThreeRankingsAndNoRowsLeftOverFromALongerOne) {
    server.accounts.Rename(Id(), "Me");
    const std::string ann = AddPlayer("Ann");
    const std::string bob = AddPlayer("Bob");
    SetServerCoins(ann, 9000, Outcome::Win);
    SetServerCoins(ann, 12000, Outcome::Win);
    // A day passes between the wins, so Ann's two count in the total but not for today. "Me" has
    // coins but no match, and appears in the first ranking alone.
    server.Step(24 * kHour);
    SetServerCoins(bob, 4000, Outcome::Win);

    Tap("BtnRanking");
    game.Settle();
    EXPECT_THAT(Rows(), ElementsAre("1 Ann $12,000", "2 Me $5,000", "3 Bob $4,000"));
    EXPECT_EQ(game.TextOf("LblMyRank"), "My rank: 2  (Coins: 5,000)");
    Tap("TabToday");
    EXPECT_THAT(Rows(), ElementsAre("1 Bob W:1 L:0 D:0"));
    Tap("TabTotal");
    EXPECT_THAT(Rows(), ElementsAre("1 Ann W:2 L:0 D:0", "2 Bob W:1 L:0 D:0"));
}

TEST_F(RankingPage, OddEntriesAreShownPlainly) {
    // An empty nickname gives way to the id, a null entry takes up no rank, colour codes are
    // dropped, and missing coins count as 0.
    Reply({{"get_my_rank", R"({"rank":-1})"},
           {"t=co", R"([{"id":"7","nickname":"","coin":5}, null, {"id":"8","nickname":"[FF0000]Red[-]"}])"}});
    Tap("BtnRanking");
    game.Settle();

    EXPECT_THAT(Rows(), ElementsAre("1 7 $5", "2 Red $0"));
    EXPECT_THAT(game.TextOf("LblMyRank"), HasSubstr("not ranked"));
}

TEST_F(RankingPage, FiguresBeyondAnyPlayersAreBoundedAsTheGameBoundsItsOwn) {
    // Coins are held between 0 and 10^15 and match counts between 0 and 100,000,000. The entries
    // keep the order of the reply: Low stays first.
    Reply({{"get_my_rank", "{}"},
           {"t=co", R"([{"nickname":"Low","coin":-9223372036854775808},
                        {"nickname":"High","coin":9223372036854775807}])"},
           {"t=day", R"([{"nickname":"Odd","win":-1,"lose":-2147483648,"draw":2147483647,"rate":1e300}])"}});
    Tap("BtnRanking");
    game.Settle();
    EXPECT_THAT(Rows(), ElementsAre("1 Low $0", "2 High $1,000,000,000,000,000"));

    Tap("TabToday");
    game.Settle();
    EXPECT_THAT(Rows(), ElementsAre("1 Odd W:0 L:0 D:100000000"));

    std::string many = "[{}";
    // The first entry and 1,499 more make 1,500, of which the page shows 1,000.
    for (int entry = 1; entry < 1500; ++entry) many += ",{}";
    Reply({{"t=all", many + "]"}});
    Tap("TabTotal");
    game.Settle();
    EXPECT_EQ(Rows().size(), 1000U);
}

TEST_F(RankingPage, ALateReplyForAnotherTabIsDropped) {
    Reply({{"get_my_rank", "{}"},
           {"t=co", R"([{"nickname":"Rich"}])"},
           {"t=day", R"([{"nickname":"Lucky"}])"}});
    game.device.webDelay = 2;
    Tap("BtnRanking");
    game.WaitUntil([this] { return !game.IsShown("DialogLoading"); });
    // The shorter delay lets this tab's reply overtake a slow one for the coins, which must not
    // replace it.
    game.device.webDelay = 0.1F;
    Tap("TabToday");
    game.Settle();

    EXPECT_THAT(Rows(), ElementsAre("1 Lucky W:0 L:0 D:0"));
}

TEST_F(RankingPage, WithoutAnAnswerItSaysSoAndStaysUsable) {
    Tap("BtnRanking");
    server.GoDown();
    Tap("TabToday");
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_EQ(game.TextOf("LblEmpty"), ui::Localize("GUIRank_unavailable"));

    // Now nothing is answered at all, so the page has to sit out the full timeout and still let
    // the player leave.
    Reply({});
    Tap("TabTotal");
    game.Wait(platform::HttpClient::kTimeoutSeconds);
    Tap("GUIRank/BtnBack");
    EXPECT_TRUE(IsOnUsableMainMenu());
}

}  // namespace
}  // namespace hangars
