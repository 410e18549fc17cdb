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

TEST(Limits, ConnectionsThatHaveNotLoggedInAreLimitedPerAddressAndInAll) {
    Table table;
    NetworkSettings& network = table.server.settings.network;
    network.unauthenticatedPerAddress = 2;
    network.maxUnauthenticated = 4;
    LogCapture log;

    std::deque<Stranger> strangers;
    for (int i = 0; i < 3; ++i) strangers.emplace_back(table, "192.0.2.1");
    EXPECT_TRUE(strangers[0].IsOpen());
    EXPECT_TRUE(strangers[1].IsOpen());
    EXPECT_FALSE(strangers[2].IsOpen());

    // Players log in from elsewhere, and their connections no longer count once they have.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(table.AddPlayer().client->MySelf());

    strangers.emplace_back(table, "192.0.2.2");
    strangers.emplace_back(table, "192.0.2.2");
    strangers.emplace_back(table, "192.0.2.3");
    EXPECT_TRUE(strangers[3].IsOpen());
    EXPECT_TRUE(strangers[4].IsOpen());
    EXPECT_FALSE(strangers[5].IsOpen());
    EXPECT_FALSE(table.AddPlayer().client->IsConnected());

    EXPECT_THAT(log.TakeLines(),
                testing::IsSupersetOf({
                    "192.0.2.1: refused a connection: too many connections from this address are waiting to "
                    "log in",
                    "192.0.2.3: refused a connection: too many connections are waiting to log in",
                }));
}

TEST(Limits, AConnectionHasSecondsToLogIn) {
    Table table;
    const Milliseconds timeout = table.server.settings.login.timeout;
    ASSERT_LE(timeout, 10 * kSecond);
    table.server.settings.network.unauthenticatedPerAddress = 1;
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
            return line.starts_with("192.0.2.1: refused a connection");
        });
    };
    EXPECT_LT(refused(), 100);
    table.Pass(10 * kSecond);
    EXPECT_THAT(log.TakeLines(), Contains(testing::MatchesRegex("[0-9]+ more such lines left out")));
}

}  // namespace
}  // namespace hangars::server
