/*
 * Logs scripted players in to an in-process server and checks what they are told: a reply, an
 * error code or a lost connection. A test sets up table.server.settings, lets players come in
 * through the Table and takes the events that reached them; settings may change between two
 * logins, and the next one goes by the new values. One test goes past the client and sends raw
 * payloads over its own transport, to see what bad input costs the sender and a bystander.
 */
#include <gmock/gmock.h>

#include "net/Frames.h"
#include "rules/ServerConstants.h"
#include "server/Server.h"
#include "server/support/Table.h"

namespace hangars::server {
namespace {

using rules::ServerConstants;
using rules::ServerKeys;

using net::EventType;
using net::Object;

// Throws when no login error has come, so a login that got in by mistake fails the test instead of
// being read as some code.
int ErrorOf(ScriptedPlayer& player) { return player.Take(EventType::LoginError).value().errorCode; }

TEST(Login, AGuestGetsAnAccountTheRoomGroupsAndTheNotice) {
    Table table;
    table.server.settings.login.notice = "Back at noon";

    ScriptedPlayer& guest = table.AddPlayer();

    const Object data = guest.Take(EventType::Login).value().params;
    EXPECT_THAT(guest.id, ::testing::MatchesRegex("[0-9]{8}"));
    EXPECT_EQ(data.GetLong(ServerKeys::kCoins), 5000);
    EXPECT_EQ(data.GetInt(ServerKeys::kPlayerCount), 1);
    EXPECT_EQ(data.GetStringArray(ServerKeys::kRoomGroups).size(), 5U);
    EXPECT_EQ(guest.Take(EventType::ModeratorMessage).value().message, "Back at noon");
}

TEST(Login, TheReplySaysWhatThisServerPaysForFreeCoinsAndEachRewardDay) {
    Table table;
    table.server.settings.freeCoins.dailyAward = 750;
    table.server.settings.freeCoins.dailyRewards = {900, 1, 2, 3, 4, 5, 6};

    const Object data = table.AddPlayer().Take(EventType::Login).value().params;
    EXPECT_THAT(data.GetIntArray(ServerKeys::kDailyRewardAmounts),
                ::testing::ElementsAre(900, 1, 2, 3, 4, 5, 6));
    EXPECT_EQ(data.GetObject(ServerKeys::kFreeCoinAmounts).GetInt(ServerKeys::kDailyAward), 750);
}

TEST(Login, AnIdCannotBeUsedFromAnotherInstallation) {
    Table table;
    ScriptedPlayer& owner = table.AddPlayer();

    ScriptedPlayer& thief = table.AddPlayer(owner.id);

    EXPECT_EQ(ErrorOf(thief), 3);
    EXPECT_EQ(thief.client->MySelf(), nullptr);
    EXPECT_TRUE(owner.client->IsConnected());
}

TEST(Login, ANewLoginReplacesTheOlderConnectionEvenOnAFullServer) {
    Table table;
    // Counted on top of the older connection, the newer login would be the second user and be
    // refused with 7, as the stranger at the end is.
    table.server.settings.login.userLimit = 1;
    ScriptedPlayer& older = table.AddPlayer();

    ScriptedPlayer& newer = table.AddPlayer(older.id, /*installation=*/0);

    EXPECT_EQ(newer.id, older.id);
    EXPECT_TRUE(older.Take(EventType::ConnectionLost));
    EXPECT_EQ(ErrorOf(table.AddPlayer()), 7);
}

TEST(Login, TheSettingsDecideTheErrorCode) {
    Table table;
    LoginSettings& login = table.server.settings.login;
    ScriptedPlayer& player = table.AddPlayer();

    login.bannedIds = {player.id};
    EXPECT_EQ(ErrorOf(table.AddPlayer(player.id, /*installation=*/0)), 4);

    login.maintenance = true;
    player.client->SendExtensionRequest(ServerConstants::GET_MY_RECORD);
    EXPECT_EQ(ErrorOf(table.AddPlayer()), 8);
    EXPECT_EQ(player.Take(ServerConstants::GET_MY_RECORD),
              Object().PutBool(ServerKeys::kIsInMaintenance, true).PutLong(ServerKeys::kServerCoins, 5000));

    // Assigning the whole struct also puts the ban and the maintenance back to their defaults, so
    // the 3 can come only from the sentinel.
    login = {.sentinel = "another"};
    EXPECT_EQ(ErrorOf(table.AddPlayer()), 3);
}

TEST(Login, AConnectionMayLogInAgainButOnlyAsItself) {
    Table table;
    ScriptedPlayer& player = table.AddPlayer();
    const Object params = Object().PutString(ServerKeys::kPassword, "blankcred0");
    // Without this, the reply to the first login, which does carry the room groups, would be the
    // one taken below.
    player.events.clear();

    player.client->Login("guest", "x", "Ludo", params);
    player.client->Login(player.id, "x", "Ludo", params);
    table.Pass();

    EXPECT_EQ(ErrorOf(player), 6);
    EXPECT_FALSE(player.Take(EventType::Login).value().params.ContainsKey(ServerKeys::kRoomGroups));
    EXPECT_EQ(table.server.GetServer().UserCount(), 1);
}

TEST(Login, NothingIsAnsweredBeforeItAndAConnectionThatNeverLogsInIsClosed) {
    Table table;
    // Maintenance refuses the login but leaves the connection open, which gives a client that is
    // connected and not logged in.
    table.server.settings.login.maintenance = true;
    ScriptedPlayer& stranger = table.AddPlayer();
    stranger.events.clear();

    stranger.client->SendExtensionRequest(ServerConstants::GET_USER_COUNT);
    stranger.CreateRoom("room", Table::kGroup);
    table.Pass();
    EXPECT_TRUE(stranger.events.empty());

    table.Pass(kMinute);
    EXPECT_FALSE(stranger.client->IsConnected());
}

TEST(BadInput, CostsItsSenderTheConnectionAndNobodyElseAnything) {
    const struct {
        const char* what;
        std::string payload;
        int times;
    } cases[] = {
        {"malformed", "\3\xFF", 1},
        {"oversized", std::string(net::kMaxRequestSize + 1, 'x'), 1},
        {"a flood of requests", net::EncodeMessage(net::MessageType::Extension, {}), 1000},
        {"a flood of heartbeats", "", 1000},
    };
    Table table;
    ScriptedPlayer& bystander = table.AddPlayer();
    for (const auto& each : cases) {
        const auto transport = table.server.AddLink().Connect("", 0);
        table.Pass();
        // Takes the Connected event off the queue, so that the next event polled has to be the
        // loss.
        ASSERT_EQ(transport->Poll().value().kind, net::TransportEvent::Kind::Connected);

        for (int i = 0; i < each.times; ++i) transport->Send(each.payload);
        // The bystander asks in the same pass as the flood, so its answer shows that the server
        // still got round to others.
        bystander.client->SendExtensionRequest(ServerConstants::GET_USER_COUNT);
        table.Pass();

        EXPECT_EQ(transport->Poll().value().kind, net::TransportEvent::Kind::Lost) << each.what;
        EXPECT_TRUE(bystander.Take(ServerConstants::GET_USER_COUNT)) << each.what;
    }
}

TEST(BadInput, ConnectionsBeyondTheLimitAreClosed) {
    Table table;
    table.server.settings.network.maxConnections = 1;

    EXPECT_TRUE(table.AddPlayer().client->IsConnected());
    // The first player still counts here, unlike under the limits on connections that wait to log
    // in.
    EXPECT_FALSE(table.AddPlayer().client->IsConnected());
}

}  // namespace
}  // namespace hangars::server
