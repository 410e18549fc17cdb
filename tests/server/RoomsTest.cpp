/*
 * Checks how players find, make, join and leave rooms, and what passes between them there: start
 * data, lobby lists, wheel spins, invitations and private messages. The fixture holds one table
 * with three connected players. Requests are sent through their clients, the table is passed so
 * that the server can answer, and the resulting room or event is examined. Several tests use up an
 * allowance of misses or new rooms, so a request added to them shifts the point at which the
 * server begins to refuse.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "rules/ServerConstants.h"
#include "server/Server.h"
#include "server/support/LogCapture.h"
#include "server/support/Table.h"
#include "support/ActionWords.h"

namespace hangars::server {
namespace {

using rules::ServerConstants;
using rules::ServerKeys;

using net::EventType;
using net::InvitationReply;
using net::Object;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The players are added in order, so accounts 0, 1 and 2 belong to ann, bob and cy. The table has
// to stay the first member, since the references below are initialised from it.
class RoomsTest : public ::testing::Test {
protected:
    // The name of the room that the player is in once its requests are answered.
    std::string RoomOf(ScriptedPlayer& player) {
        // Passes the table itself, so callers can send a request and ask for the room straight
        // away. An empty string means that the player is in no room.
        table.Pass();
        return player.client->IsInRoom() ? player.client->LastJoinedRoom()->name : "";
    }

    // Invitations take user objects, so the invitee is looked up by id first. The invitation lasts
    // 60 seconds, and its room number of 5 is just a value for a test to find again.
    net::Invitation Invite(ScriptedPlayer& inviter, ScriptedPlayer& invitee) {
        inviter.client->FindUsers(invitee.id, 1);
        table.Pass();
        inviter.client->InviteUsers(inviter.Take(EventType::UserFindResult).value().users, 60,
                                    Object().PutInt(ServerKeys::kRoomId, 5));
        table.Pass();
        return invitee.Take(EventType::Invitation).value().invitation;
    }

    Table table;
    ScriptedPlayer& ann = table.AddPlayer();
    ScriptedPlayer& bob = table.AddPlayer();
    ScriptedPlayer& cy = table.AddPlayer();
};

TEST_F(RoomsTest, AQuickJoinPassesOverPrivateFullExcludedAndForeignRooms) {
    // Three rooms stand for three reasons to pass one over: a password, another group, and the
    // name that the first search excludes. Once cy and the seeker fill the open room, being full
    // is the fourth.
    ann.CreateRoom("private", "G1", 2, "fr1");
    bob.CreateRoom("foreign", "G2");
    cy.CreateRoom("open", "G1");
    ScriptedPlayer& seeker = table.AddPlayer();

    seeker.client->QuickJoinGame("G1", "open");
    EXPECT_EQ(RoomOf(seeker), "");
    EXPECT_TRUE(seeker.Take(EventType::RoomJoinError));

    seeker.client->QuickJoinGame("G1", "");
    EXPECT_EQ(RoomOf(seeker), "open");

    // Names ann's own room as the one to leave. The search finds nothing, but she is out all the
    // same and her room goes with her, which leaves two.
    ann.client->QuickJoinGame("G1", "", ann.client->LastJoinedRoom()->id);
    EXPECT_EQ(RoomOf(ann), "");
    EXPECT_EQ(table.server.GetServer().RoomCount(), 2);
}

TEST_F(RoomsTest, TwoPlayersWhoLookAtTheSameMomentMeet) {
    // Both searches fail, since no room exists yet. Each player then asks for a room of its own,
    // and the second request must lead into the first room, or the two would sit waiting for each
    // other.
    ann.client->QuickJoinGame("G1", "");
    bob.client->QuickJoinGame("G1", "");
    table.Pass();

    ann.CreateRoom("ann's", "G1");
    bob.CreateRoom("bob's", "G1");

    EXPECT_EQ(RoomOf(ann), "ann's");
    EXPECT_EQ(RoomOf(bob), "ann's");
}

TEST_F(RoomsTest, BadRoomsAreNotCreated) {
    ann.CreateRoom("taken", "G1");
    // In turn: a name in use, the wheel's own room, no name, an unknown group, and a size that the
    // group does not take. Other tests make FD rooms for 2 and for 4, but 3 is refused.
    const net::RoomSettings cases[] = {{.name = "taken", .groupId = "G1"},
                                       {.name = "Room_LuckyW_Mass", .groupId = "G1"},
                                       {.name = "", .groupId = "G1"},
                                       {.name = "room", .groupId = "no such group"},
                                       {.name = "room", .groupId = "FD", .maxUsers = 3}};
    for (const net::RoomSettings& settings : cases) {
        bob.client->CreateGameRoom(settings);
        EXPECT_EQ(RoomOf(bob), "");
        EXPECT_TRUE(bob.Take(EventType::RoomCreationError));
    }
}

TEST_F(RoomsTest, APrivateRoomTakesItsOwnPasswordAndARepeatedJoinChangesNothing) {
    ann.CreateRoom("private", "FD", 2, "pa77");
    table.Pass();
    const int id = ann.client->LastJoinedRoom()->id;

    // An empty password, one that is off by a character, and one that other tests try on a running
    // match. None of them opens the room.
    for (const char* password : {"", "pa78", "rj"}) bob.client->JoinRoom(id, password);
    EXPECT_EQ(RoomOf(bob), "");

    bob.client->JoinRoom(id, "pa77");
    table.Pass();
    ann.Send(InitCommand(ServerConstants::INIT_ME));
    bob.Send(InitCommand(ServerConstants::INIT_ME));
    table.Pass();
    // Asks to join the room bob is in and to leave that same room. If the leaving were carried
    // out, ann would be told that a player left before the start.
    bob.client->JoinRoom(id, "pa77", /*roomIdToLeave=*/id);
    EXPECT_EQ(RoomOf(bob), "private");
    EXPECT_FALSE(ann.Take(ServerConstants::PLAYER_LEFT_BEFORE_START));
}

TEST_F(RoomsTest, TheStartPayloadComesFromTheAccountsAndSeatsTheRarerStarterFirst) {
    ann.CreateRoom("room", "G1", /*size=*/4);
    bob.client->JoinRoom("room", "");
    table.Pass();

    // ann claims a nickname, a version and a first-play count. The checks below show that the
    // nickname is taken from her account instead, while the version she sent is used.
    ann.Send(InitCommand(ServerConstants::INIT_ME), Object()
                                                        .PutString(ServerKeys::kNickname, "forged")
                                                        .PutInt(ServerKeys::kVersion, 25)
                                                        .PutInt(ServerKeys::kFirstPlays, 1));
    bob.Send(InitCommand(ServerConstants::INIT_ME),
             Object().PutInt(ServerKeys::kVersion, 24).PutInt(ServerKeys::kFirstPlays, -1));
    table.Pass();

    const Object payload = ann.Take(ServerConstants::INIT_GAME).value();
    // ann made the room, but bob sent the lower first-play value, -1 against 1, and gets the first
    // seat. The other arrays follow the same order, hence versions 24 and 25.
    EXPECT_THAT(payload.GetStringArray(ServerKeys::kPlayerIds), ElementsAre(bob.id, ann.id));
    EXPECT_THAT(payload.GetStringArray(ServerKeys::kNickname),
                ElementsAre(table.AccountOf(1).nickname, table.AccountOf(0).nickname));
    EXPECT_THAT(payload.GetIntArray(ServerKeys::kVersion), ElementsAre(24, 25));
    // Records and coins are not arrays by seat: they have one key for each player, made of the
    // prefix and the player's id.
    EXPECT_THAT(payload.GetIntArray(ServerKeys::kGameRecords + ann.id), ElementsAre(0, 0, 0));
    EXPECT_EQ(payload.GetLong(ServerKeys::kCoins + bob.id), 5000);
}

TEST_F(RoomsTest, APlayerWhoCannotAffordTheGroupIsShownOut) {
    // A new account holds 5000 coins. The test means something only as long as group G5 asks for
    // more than that.
    ann.CreateRoom("room", "G5");
    table.Pass();

    ann.Send(InitCommand(ServerConstants::INIT_ME));

    EXPECT_EQ(RoomOf(ann), "");
}

TEST_F(RoomsTest, AGuestWhoNeverIntroducesItselfMakesWayForAnother) {
    ann.CreateRoom("room", "G1");
    bob.client->JoinRoom("room", "");
    table.Pass();
    ann.Send(InitCommand(ServerConstants::INIT_ME));

    // ann has introduced herself and bob has not. After ten seconds his place can go to cy, while
    // ann keeps hers.
    table.Pass(10 * kSecond);
    cy.client->QuickJoinGame("G1", "");

    EXPECT_EQ(RoomOf(ann), "room");
    EXPECT_EQ(RoomOf(bob), "");
    EXPECT_EQ(RoomOf(cy), "room");
}

TEST_F(RoomsTest, ALobbyListsItsPlayersAsTheyComeAndGo) {
    ann.CreateRoom("FD_1", "FD", 4, "lb");
    for (ScriptedPlayer* player : {&ann, &bob, &cy}) {
        // ann is in the lobby already as its maker, so for her this is a repeated join.
        player->client->JoinRoom("FD_1", "lb");
        table.Pass();
        player->Send(InitCommand(ServerConstants::INIT_ME), Object().PutBool(ServerKeys::kIsLobby, true));
        table.Pass();
    }
    // Drops the updates sent while the players arrived, so that the Take below gets the one caused
    // by bob leaving.
    ann.events.clear();

    bob.client->LeaveRoom();
    table.Pass();

    const std::vector<Object> listed =
        ann.Take(ServerConstants::LOBBY_ROOM_UPDATE).value().GetObjectArray(ServerKeys::kLobbyPlayers);
    ASSERT_EQ(listed.size(), 2U);
    // cy moves up to the second place when bob leaves, and the order of arrival is kept.
    EXPECT_EQ(listed[1], Object()
                             .PutString(ServerKeys::kLobbyPlayerId, cy.id)
                             .PutString(ServerKeys::kNickname, table.AccountOf(2).nickname));
    // The client's own list of users has to agree with the lobby update: the same two players,
    // with ascending player ids.
    const std::vector<net::User>& users = ann.client->LastJoinedRoom()->users;
    ASSERT_EQ(users.size(), 2U);
    EXPECT_EQ(users[1].name, cy.id);
    EXPECT_LT(users[0].playerId, users[1].playerId);
}

TEST_F(RoomsTest, ALobbyIsFoundByItsCodeButNotByItsNumber) {
    ann.CreateRoom("FD_123456789012", "FD", 4, "lb");
    table.Pass();

    // The number and the password are both right, yet the answer is the one for a room that does
    // not exist. Otherwise lobbies could be found by counting through the numbers.
    bob.client->JoinRoom(ann.client->LastJoinedRoom()->id, "lb");
    EXPECT_EQ(RoomOf(bob), "");
    EXPECT_EQ(bob.Take(EventType::RoomJoinError).value().errorCode,
              static_cast<int>(net::RequestError::NoSuchRoom));

    bob.client->JoinRoom("FD_123456789012", "lb");
    EXPECT_EQ(RoomOf(bob), "FD_123456789012");
}

// Lobby codes come from the time, so they can be found by trying.
TEST_F(RoomsTest, AnAddressThatKeepsMissingFindsNoRoomForAWhile) {
    LogCapture log;
    ann.CreateRoom("FD_123456789012", "FD", 4, "lb");
    cy.CreateRoom("friends", "FD", 2, "fr123");
    ScriptedPlayer& prober = table.AddPlayer("guest", -1, "192.0.2.7");
    // Tries a join and leaves again, so that the next try starts outside any room.
    const auto joins = [this](ScriptedPlayer& player, const std::string& name, const std::string& password) {
        player.client->JoinRoom(name, password);
        const bool hasJoined = RoomOf(player) == name;
        player.client->LeaveRoom();
        table.Pass();
        return hasJoined;
    };
    const auto creates = [this](ScriptedPlayer& player, const std::string& name) {
        player.CreateRoom(name, "FD", 4, "lb");
        const bool isRefused = RoomOf(player) != name;
        // An error must come exactly when the room was not made: a refusal has to be told, and a
        // success must not bring one.
        EXPECT_EQ(player.Take(EventType::RoomCreationError).has_value(), isRefused);
        player.client->LeaveRoom();
        table.Pass();
        return !isRefused;
    };

    // The misses add up to ten: five unknown codes, three names already taken, one wrong password
    // and, further down, one search without a result. The hits and new rooms in between cost
    // nothing, or the allowance would run out before the last of them.
    for (int code = 0; code < 5; ++code)
        EXPECT_FALSE(joins(prober, fmt::format("FD_12345678{:04}", code), "lb"));
    for (int time = 0; time < 3; ++time) EXPECT_FALSE(creates(prober, "FD_123456789012")) << "a name taken";
    EXPECT_FALSE(joins(prober, "friends", "fr1"));
    for (int time = 0; time < 3; ++time) {
        EXPECT_TRUE(joins(prober, "FD_123456789012", "lb")) << "a hit is free";
        EXPECT_TRUE(creates(prober, fmt::format("FD_00000000000{}", time))) << "and so is a new room";
    }
    prober.client->FindRooms("FD", "FD_000000000009");
    table.Pass();
    EXPECT_THAT(prober.Take(EventType::RoomFindResult).value().rooms, testing::IsEmpty());

    // The code is right, but the allowance is gone, so the join fails just as a wrong code would.
    // The search below likewise returns an empty list and gives no sign that the room exists.
    EXPECT_FALSE(joins(prober, "FD_123456789012", "lb"));
    // A free name is refused too. If new rooms were still made, a refusal would tell which names
    // are taken.
    EXPECT_FALSE(creates(prober, "FD_000000000009")) << "every name is taken for an address without tries";
    prober.client->FindRooms("FD", "FD_123456789012");
    table.Pass();
    EXPECT_THAT(prober.Take(EventType::RoomFindResult).value().rooms, testing::IsEmpty());
    const std::vector<std::string> lines = log.TakeLines();
    const std::string from = "192.0.2.7 (" + prober.id + "): refused ";
    EXPECT_THAT(lines, Contains(from + "a search or join: too many rooms not found from this address"));
    EXPECT_THAT(lines, Contains(from + "a new room: too many rooms not found from this address"));
    EXPECT_TRUE(joins(bob, "FD_123456789012", "lb")) << "another address is not slowed";

    // Six seconds bring back one try: ten a minute is one every 6 seconds.
    table.Pass(6 * kSecond);
    EXPECT_TRUE(joins(prober, "FD_123456789012", "lb"));
}

// Whether a name is taken is told by making a room of that name.
TEST_F(RoomsTest, AnAddressMakesOnlySoManyRoomsAMinute) {
    LogCapture log;
    const int most = table.server.settings.network.newRoomsPerMinute;
    const auto creates = [this](int number) {
        ann.CreateRoom(fmt::format("FD_{:012}", number), "FD", 4, "lb");
        table.Pass();
        // Judges by the error alone. ann does not leave between rooms, and the names differ, so a
        // refusal cannot come from a name in use.
        return !ann.Take(EventType::RoomCreationError);
    };
    for (int number = 0; number < most; ++number) EXPECT_TRUE(creates(number));
    EXPECT_FALSE(creates(most));
    // Exactly one line is logged: the rooms that were allowed leave no trace here, and the refusal
    // leaves one.
    EXPECT_THAT(log.TakeLines(),
                ElementsAre(HasSubstr("refused a new room: too many new rooms from this address")));
    bob.CreateRoom("bob's", "FD", 4, "lb");
    EXPECT_EQ(RoomOf(bob), "bob's") << "another address is not slowed";

    // The allowance refills evenly, so a minute divided by the limit is enough for one more room.
    table.Pass(kMinute / most);
    EXPECT_TRUE(creates(most + 1));
}

// Each of many addresses could guess a few codes before its own allowance slowed it down.
TEST_F(RoomsTest, TheMissesOfAllAddressesTogetherAreLimitedButNotThoseOfAnAddressThatHasNotMissed) {
    LogCapture log;
    ann.CreateRoom("FD_123456789012", "FD", 4, "lb");
    const auto joins = [this](ScriptedPlayer& player, const std::string& name) {
        player.client->JoinRoom(name, "lb");
        const bool hasJoined = RoomOf(player) == name;
        player.client->LeaveRoom();
        table.Pass();
        return hasJoined;
    };
    const int shared = table.server.settings.network.lobbyCodeMissesPerMinute;
    // One miss from each address uses up the shared allowance while leaving each address's own
    // nearly untouched. The counter also fills the last part of the address, so the setting has to
    // stay below 257.
    for (int address = 0; address < shared; ++address) {
        ScriptedPlayer& guesser = table.AddPlayer("guest", -1, fmt::format("198.51.100.{}", address));
        EXPECT_FALSE(joins(guesser, fmt::format("FD_{:012}", address)));
    }

    ScriptedPlayer& late = table.AddPlayer("guest", -1, "192.0.2.7");
    EXPECT_FALSE(joins(late, "FD_123456789011")) << "its one try while the shared allowance is spent";
    // The code is right this time, but this address has now missed once and no longer gets the try
    // that a newcomer is given.
    EXPECT_FALSE(joins(late, "FD_123456789012"));
    EXPECT_THAT(log.TakeLines(),
                Contains("192.0.2.7 (" + late.id +
                         "): refused a search or join: too many lobby codes not found across the server"));
    // bob has not missed before, so he may try even now. Each hit hands its try back, which is why
    // three in a row succeed.
    for (int time = 0; time < 3; ++time) EXPECT_TRUE(joins(bob, "FD_123456789012")) << "a hit is given back";

    // Long enough for one shared miss to return, and late needs just one.
    table.Pass(kMinute / shared);
    EXPECT_TRUE(joins(late, "FD_123456789012"));
}

TEST_F(RoomsTest, TheWheelAnswersOnlyInItsOwnRoomAndPaysOneTokenOnce) {
    const Object spin = Object().PutString(ServerKeys::kWheelToken, "once");
    // Sent before ann is in any room. The check after the failed join shows that it got no answer.
    ann.client->SendExtensionRequest(Command(ServerConstants::ACT_LUCKY_WHEEL, ServerConstants::LW_SPIN),
                                     spin);
    ann.client->JoinRoom("Room_LuckyW_Mass", "wrong");
    EXPECT_EQ(RoomOf(ann), "");
    EXPECT_FALSE(ann.Take(ServerConstants::LW_SPIN));

    ann.client->JoinRoom("Room_LuckyW_Mass", "lw");
    table.Pass();
    // The same token is sent twice, as a client might that missed the first answer. Both get an
    // answer, but the second repeats the first prize.
    ann.Send(Command(ServerConstants::ACT_LUCKY_WHEEL, ServerConstants::LW_SPIN), spin);
    ann.Send(Command(ServerConstants::ACT_LUCKY_WHEEL, ServerConstants::LW_SPIN), spin);
    table.Pass();

    const int prize = ann.Take(ServerConstants::LW_SPIN).value().GetInt(ServerKeys::kWheelRewardIndex);
    EXPECT_EQ(ann.Take(ServerConstants::LW_SPIN).value().GetInt(ServerKeys::kWheelRewardIndex), prize);
    // The balance has grown by one prize and not by two.
    EXPECT_EQ(table.Winnings(0), table.server.settings.wheel.prizes.at(prize).coins);
}

TEST_F(RoomsTest, OnlyTheInviteeCanAnswerAnInvitationAndOnlyOnce) {
    const net::Invitation invitation = Invite(ann, bob);
    EXPECT_EQ(invitation.inviter.name, ann.id);
    EXPECT_EQ(invitation.params.GetInt(ServerKeys::kRoomId), 5);

    // cy was not invited, so his refusal brings him an error and must not reach ann or end the
    // invitation.
    cy.client->ReplyToInvitation(invitation, InvitationReply::Refuse);
    table.Pass();
    bob.client->ReplyToInvitation(invitation, InvitationReply::Accept);
    bob.client->ReplyToInvitation(invitation, InvitationReply::Refuse);
    // Runs past the 60 seconds of the invitation, so a late notice of expiry would show up as a
    // second reply to ann.
    table.Pass(2 * kMinute);

    const net::Event reply = ann.Take(EventType::InvitationReply).value();
    EXPECT_EQ(reply.reply, InvitationReply::Accept);
    EXPECT_EQ(reply.user.name, bob.id);
    EXPECT_FALSE(ann.Take(EventType::InvitationReply));
    EXPECT_TRUE(bob.Take(EventType::InvitationReplyError));
    EXPECT_TRUE(cy.Take(EventType::InvitationReplyError));
}

TEST_F(RoomsTest, AnInvitationExpiresButDoesNotHauntAnInviterWhoHasMovedOn) {
    ann.CreateRoom("ann's", "FD", 2, "fr1");
    cy.CreateRoom("cy's", "FD", 2, "fr2");
    Invite(ann, bob);
    Invite(cy, bob);
    // Leaves while the invitation is still open, which is what should keep its expiry from being
    // reported to cy.
    cy.client->LeaveRoom();

    // Tests both sides of the 60 seconds: no reply at 59, the expiry at 60.
    table.Pass(59 * kSecond);
    EXPECT_FALSE(ann.Take(EventType::InvitationReply));
    table.Pass(kSecond);

    EXPECT_EQ(ann.Take(EventType::InvitationReply).value().reply, InvitationReply::Expired);
    EXPECT_FALSE(cy.Take(EventType::InvitationReply));
}

TEST_F(RoomsTest, APrivateMessageReachesItsRecipientUnderItsSendersName) {
    ann.CreateRoom("ann's", "FD");
    // Puts sender and recipient in one room. The next test shows that such a message between
    // strangers is refused.
    bob.client->JoinRoom("ann's", "");
    table.Pass();
    ann.client->SendPrivateMessage(ServerConstants::PLAYAGAIN_ROOM, bob.client->MySelf()->id,
                                   Object().PutInt(ServerKeys::kRoomId, 9));
    table.Pass();

    const net::Event message = bob.Take(EventType::PrivateMessage).value();
    EXPECT_EQ(message.message, ServerConstants::PLAYAGAIN_ROOM);
    EXPECT_EQ(message.params.GetInt(ServerKeys::kRoomId), 9);
    // The sender is named by the server's event as the full user, not through anything in the
    // message's parameters.
    EXPECT_EQ(message.user, *ann.client->MySelf());
    EXPECT_FALSE(cy.Take(EventType::PrivateMessage));
}

TEST_F(RoomsTest, APrivateMessageFromAStrangerIsRefusedAndLogged) {
    LogCapture log;
    const auto tell = [this](ScriptedPlayer& from, ScriptedPlayer& to) {
        from.client->SendPrivateMessage(ServerConstants::PLAYAGAIN_ROOM, to.client->MySelf()->id,
                                        Object().PutInt(ServerKeys::kRoomId, 9));
        table.Pass();
        return to.Take(EventType::PrivateMessage).has_value();
    };
    EXPECT_FALSE(tell(cy, bob));
    EXPECT_THAT(log.TakeLines(), ElementsAre(HasSubstr("refused a private message")));

    ann.CreateRoom("ann's", "FD", 2, "fr1");
    Invite(ann, bob);
    // bob and ann share no room. What lets him write to her is that she invited him, and this
    // works in one direction only.
    EXPECT_TRUE(tell(bob, ann)) << "the invitee may answer";
    EXPECT_FALSE(tell(ann, bob)) << "the inviter's own invitation gives it no say";
    EXPECT_FALSE(tell(cy, bob));

    // A minute outlasts the invitation from above, so from here on the shared room is all that is
    // being tested.
    table.Pass(kMinute);
    for (ScriptedPlayer* player : {&cy, &bob}) {
        player->client->JoinRoom(rules::kLuckyWheelRoom, table.server.settings.passwords.wheel);
        ASSERT_EQ(RoomOf(*player), rules::kLuckyWheelRoom);
    }
    EXPECT_FALSE(tell(cy, bob)) << "the wheel's room is no room of players";
}

}  // namespace
}  // namespace hangars::server
