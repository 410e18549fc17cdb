#include <gmock/gmock.h>

#include "rules/ServerConstants.h"
#include "server/Server.h"
#include "server/support/LogCapture.h"
#include "server/support/Table.h"

namespace hangars::server {
namespace {

using net::EventType;
using net::TransportEvent;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

int ErrorOf(ScriptedPlayer& player) { return player.Take(EventType::LoginError).value().errorCode; }

// A connection that never logs in.
class Stranger {
public:
    Stranger(Table& table, const std::string& address)
        : transport_(table.server.AddLink(address).Connect("", 0)) {
        table.Pass();
    }

    bool IsOpen() {
        while (const auto event = transport_->Poll())
            isOpen_ = event->kind == TransportEvent::Kind::Connected;
        return isOpen_;
    }

private:
    std::unique_ptr<net::Transport> transport_;
    bool isOpen_ = false;
};

// A crowd takes the places of connections that have not logged in from its own addresses before anybody
// else's, and never a player's who has logged in.
TEST(Limits, ConnectionsThatHaveNotLoggedInShareTheirPlacesOutAmongAddresses) {
    Table table;
    NetworkSettings& network = table.server.settings.network;
    network.unauthenticatedPerAddress = 3;
    network.maxUnauthenticated = 5;
    LogCapture log;
    const auto open = [](std::deque<Stranger>& strangers) {
        std::vector<bool> isOpen;
        for (Stranger& stranger : strangers) isOpen.push_back(stranger.IsOpen());
        return isOpen;
    };

    // At its own limit, an address gives up its oldest.
    std::deque<Stranger> school;
    for (int i = 0; i < 4; ++i) school.emplace_back(table, "192.0.2.1");
    EXPECT_THAT(open(school), testing::ElementsAre(false, true, true, true));

    // Players log in from elsewhere, and their connections no longer count once they have.
    std::vector<ScriptedPlayer*> players;
    for (int i = 0; i < 3; ++i) {
        players.push_back(&table.AddPlayer());
        EXPECT_TRUE(players.back()->client->MySelf());
    }

    // When all are taken, the address that holds the most gives up its oldest, unless the newcomer's holds as
    // many.
    std::deque<Stranger> crowd;
    for (int i = 0; i < 3; ++i) crowd.emplace_back(table, "192.0.2.2");
    EXPECT_THAT(open(school), testing::ElementsAre(false, false, true, true));
    EXPECT_THAT(open(crowd), testing::ElementsAre(true, true, true));
    crowd.emplace_back(table, "192.0.2.2");
    EXPECT_THAT(open(crowd), testing::ElementsAre(false, true, true, true));
    Stranger newcomer(table, "192.0.2.3");
    EXPECT_TRUE(newcomer.IsOpen());
    EXPECT_THAT(open(crowd), testing::ElementsAre(false, false, true, true));
    EXPECT_FALSE(Stranger(table, "192.0.2.1").IsOpen());
    EXPECT_THAT(open(school), testing::ElementsAre(false, false, true, true));

    // A player still comes in and logs in, and nobody who has logged in was ended.
    EXPECT_TRUE(table.AddPlayer().client->MySelf());
    for (ScriptedPlayer* player : players) EXPECT_TRUE(player->client->IsConnected());

    const std::vector<std::string> lines = log.TakeLines();
    EXPECT_THAT(lines, testing::IsSupersetOf({
                           "192.0.2.1: dropped: made room for a newer connection from its address",
                           "192.0.2.1: dropped: made room for a connection from another address",
                           "192.0.2.2: dropped: made room for a connection from another address",
                           "192.0.2.1: refused a connection: too many connections are waiting to log in",
                       }));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("("))));
}

// More players log in from one address than it may have connections waiting, and than the server may have.
TEST(Limits, APlayerWhoHasLoggedInHoldsNoPlaceOfThoseWaitingToLogIn) {
    Table table;
    NetworkSettings& network = table.server.settings.network;
    network.unauthenticatedPerAddress = 2;
    network.maxUnauthenticated = 3;
    const std::string shared = "198.51.100.7";
    LogCapture log;

    std::vector<ScriptedPlayer*> players;
    for (int i = 0; i < 4; ++i) {
        players.push_back(&table.AddPlayer("guest", -1, shared));
        EXPECT_TRUE(players.back()->client->MySelf());
    }
    std::deque<Stranger> strangers;
    for (const std::string& address : {shared, shared, std::string("192.0.2.1")}) {
        EXPECT_TRUE(strangers.emplace_back(table, address).IsOpen());
    }

    for (ScriptedPlayer* player : players) EXPECT_TRUE(player->client->IsConnected());
    EXPECT_THAT(log.TakeLines(), testing::IsEmpty());
}

TEST(Limits, AConnectionHasSecondsToLogIn) {
    Table table;
    const Milliseconds timeout = table.server.settings.login.timeout;
    ASSERT_LE(timeout, 10 * kSecond);
    table.server.settings.network.maxUnauthenticated = 1;
    LogCapture log;

    Stranger stranger(table, "192.0.2.1");
    table.Pass(timeout - kSecond);
    EXPECT_TRUE(stranger.IsOpen());
    EXPECT_FALSE(Stranger(table, "192.0.2.1").IsOpen());

    table.Pass(kSecond);
    EXPECT_FALSE(stranger.IsOpen());
    EXPECT_TRUE(Stranger(table, "192.0.2.1").IsOpen());
    EXPECT_THAT(log.TakeLines(), Contains("192.0.2.1: dropped: did not log in in time"));
}

TEST(Limits, OneAddressMakesSoManyAccountsAndSeatsSoManyPlayers) {
    Table table;
    LoginSettings& login = table.server.settings.login;
    login.newAccountsAtOnce = 2;
    login.newAccountsPerHour = 2;
    login.usersPerAddress = 3;
    const std::string shared = "198.51.100.7";
    ScriptedPlayer& elsewhere = table.AddPlayer("guest", -1, "203.0.113.1");
    ScriptedPlayer& another = table.AddPlayer("guest", -1, "203.0.113.2");

    EXPECT_TRUE(table.AddPlayer("guest", -1, shared).client->MySelf());
    ScriptedPlayer& second = table.AddPlayer("guest", -1, shared);
    EXPECT_TRUE(second.client->MySelf());
    EXPECT_EQ(ErrorOf(table.AddPlayer("guest", -1, shared)), 3);

    // Players whose accounts exist may still come in from there, up to the limit of players.
    EXPECT_EQ(table.AddPlayer(elsewhere.id, 0, shared).id, elsewhere.id);
    EXPECT_EQ(ErrorOf(table.AddPlayer(another.id, 1, shared)), 7);
    EXPECT_TRUE(table.AddPlayer("guest", -1, "203.0.113.3").client->MySelf());

    // Half an hour gives the address one more account, once it has a free place.
    second.client->Disconnect();
    table.Pass(kHour / 4);
    EXPECT_EQ(ErrorOf(table.AddPlayer("guest", -1, shared)), 3);
    table.Pass(kHour / 4);
    EXPECT_TRUE(table.AddPlayer("guest", -1, shared).client->MySelf());
}

TEST(Limits, PlayersWhoComeBackUseNoneOfTheNewAccountsOfTheirAddress) {
    Table table;
    LoginSettings& login = table.server.settings.login;
    login.newAccountsAtOnce = 2;
    login.newAccountsPerHour = 0;
    const std::string shared = "198.51.100.7";
    std::vector<std::string> ids;
    for (int i = 0; i < 3; ++i) ids.push_back(table.AddPlayer("guest", i, fmt::format("203.0.113.{}", i)).id);

    // Their logins and a newcomer's are under way at the same time.
    std::deque<ScriptedPlayer> comers;
    for (int i = 0; i < 3; ++i)
        comers.emplace_back(table.server.AddLink(shared), Table::Token(i)).Connect(ids[i]);
    comers.emplace_back(table.server.AddLink(shared), Table::Token(7)).Connect("guest");
    for (int i = 0; i < 6; ++i) {
        table.Pass();
        for (ScriptedPlayer& comer : comers) comer.client->ProcessEvents();
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(comers[i].id, ids[i]);
    EXPECT_TRUE(comers[3].client->MySelf());

    // Once they are all in, the address still has the other of its new accounts, and no more.
    EXPECT_TRUE(table.AddPlayer("guest", 8, shared).client->MySelf());
    EXPECT_EQ(ErrorOf(table.AddPlayer("guest", 9, shared)), 3);
}

TEST(Limits, TheLogSaysWhoWasRefusedAndWhyWithoutSecretsAndHoldsBackAFlood) {
    Table table;
    ScriptedPlayer& owner = table.AddPlayer("guest", -1, "203.0.113.1");
    LogCapture log;

    ScriptedPlayer& thief = table.AddPlayer(owner.id, 7, "192.0.2.9");
    ASSERT_EQ(ErrorOf(thief), 3);
    for (int i = 0; i < 300; ++i) owner.client->SendExtensionRequest(rules::ServerConstants::GET_USER_COUNT);
    table.Pass();

    const std::vector<std::string> lines = log.TakeLines();
    EXPECT_THAT(lines, testing::ElementsAre(
                           "192.0.2.9: refused a login: the account belongs to another installation",
                           "203.0.113.1 (" + owner.id + "): dropped: sent messages faster than allowed"));
    for (const std::string& secret : {Table::Token(7), table.server.settings.login.sentinel}) {
        EXPECT_THAT(lines, Not(Contains(HasSubstr(secret))));
    }

    table.server.settings.network.unauthenticatedPerAddress = 1;
    std::deque<Stranger> strangers;
    for (int i = 0; i < 200; ++i) strangers.emplace_back(table, "192.0.2.1");
    const auto refused = [&] {
        return std::ranges::count_if(log.TakeLines(), [](const std::string& line) {
            return line.starts_with("192.0.2.1: dropped: made room");
        });
    };
    EXPECT_LT(refused(), 100);
    table.Pass(10 * kSecond);
    EXPECT_THAT(log.TakeLines(), Contains(testing::MatchesRegex("[0-9]+ more such lines left out")));
}

}  // namespace
}  // namespace hangars::server
