/*
 * Tests matches between friends, both by inviting an id and by sharing the code of a room for
 * four. Several games run against one server: the fixture's own game is the one that invites or
 * hosts, and the others come from AnotherPlayer. Many tests cut or slow a connection, or answer
 * late, at a chosen point, so the order of those calls is what they test. Results are read from
 * the page left on screen, the messages and the room that the players share.
 */
#include "engine/Random.h"
#include "game/menu/OnlineMenu.h"
#include "game/menu/pages/GUIFriend4XLobby.h"
#include "game/services/OnlineSaveUtil.h"
#include "rules/ServerConstants.h"
#include "ui/TextInput.h"

namespace hangars {
namespace {

using rules::ServerKeys;

using ui::Localize;

class FriendGames : public OnlineMenu {
protected:
    static void OpenMode(Driver& player, const std::string& button) {
        player.Tap("GUIMainMenu/BtnOnline");
        player.Tap("GUIRooms/BtnFriends");
        player.Tap("DialogChooseMode/" + button);
        player.Settle();
    }

    // Starts on the page for two, and returns without settling, so that a test can act while the
    // invitation is still open.
    void Invite(const std::string& id) {
        game.Tap("InputFriendID");
        // The field may still hold a saved id or the one tried before, and typing adds to what is
        // there.
        game.Find("InputFriendID").Get<ui::TextInput>()->SetValue("");
        game.Type(id);
        game.Tap("BtnSearch");
    }

    // Gives the room's code.
    std::string Host() {
        OpenMode(game, "Btn4X");
        Tap("BtnHost");
        const std::string text = game.TextOf("LblRoomCode");
        EXPECT_THAT(text, testing::MatchesRegex("Room Code\n[0-9]{12}"));
        // The code is what follows the line break: "Room Code\n123456789012" gives "123456789012".
        return text.substr(text.find('\n') + 1);
    }

    static void Join(Driver& guest, const std::string& code) {
        OpenMode(guest, "Btn4X");
        guest.Tap("InputRoomCode");
        guest.Type(code);
        guest.Tap("BtnJoin");
        guest.Settle();
    }

    // A hidden label gives an empty text, so a free seat can be compared like a taken one.
    std::string NameAt(int seat) {
        const std::string path = fmt::format("Seat{}/LblName", seat);
        return game.IsShown(path) ? game.TextOf(path) : "";
    }
};

TEST_F(FriendGames, AnIdIsCheckedBeforeTheServerIsAskedAndKeptOnceItPasses) {
    OpenMode(game, "Btn2X");
    EXPECT_EQ(game.TextOf("LblMyID"), Id());
    // The first id is well formed and gets as far as the server. The others fail the check: an
    // empty one, one of seven digits, one with leading zeros and the player's own. They come
    // later, so finding the first id after the relaunch shows that they did not replace it.
    const std::pair<std::string, const char*> cases[] = {
        {"10000000", "fd_not_online"}, {"", "userid_empty"},     {"1234567", "userid_empty"},
        {"00000100", "userid_empty"},  {Id(), "cannot_vs_self"},
    };
    for (const auto& [id, message] : cases) {
        Invite(id);
        EXPECT_EQ(CloseMessage(), Localize(message)) << id;
    }

    Relaunch();
    OpenMode(game, "Btn2X");
    EXPECT_EQ(game.TextOf("InputFriendID/Text"), "10000000");
}

TEST_F(FriendGames, BackspaceEditsTheIdAndLeavesThePageOnlyOutsideTheField) {
    OpenMode(game, "Btn2X");
    game.Tap("InputFriendID");
    game.Type("123");
    game.Press(Key::Backspace);
    EXPECT_EQ(Pages(game), "GUIFriend");
    EXPECT_EQ(game.TextOf("InputFriendID/Text"), "12");

    // A tap on the label takes the focus from the field, after which Backspace works as the back
    // key.
    game.TapAt(game.PlaceOf(game.Find("LblMyID")));
    game.Press(Key::Backspace);
    EXPECT_EQ(Pages(game), "GUIRooms");
}

TEST_F(FriendGames, AnAcceptedInvitationStartsAMatchAlsoAfterAReconnect) {
    Driver& guest = AnotherPlayer();
    const std::string guestId = StateOf(guest).myId;
    OpenMode(game, "Btn2X");
    int secureDraws = 0;
    // Counts the draws made from the secure source and hands out 1, 2, 3 and so on. The count is
    // checked once the match has started.
    Random::Get().secureSource = [&secureDraws] { return ++secureDraws; };
    // Cut just before the invitation, which therefore has to outlast a reconnect to reach the
    // guest.
    game.Link().Cut();
    Invite(guestId);
    guest.Tap("DialogMessage/Button1");

    ExpectOneMatch({&game, &guest});
    EXPECT_EQ(StateOf(game).sfsRoom->groupId, "FD");
    EXPECT_GT(secureDraws, 0);
    EXPECT_THAT(game.device.EventLines(), testing::Contains("Friend_Start_Game"));
}

TEST_F(FriendGames, AnAcceptedInvitationTakesTheMainMenusPopupAway) {
    Driver& guest = AnotherPlayer();
    const std::string guestId = StateOf(guest).myId;
    guest.Tap("BtnFreeCoin");
    guest.Tap("BtnDailyRewards");
    OpenMode(game, "Btn2X");
    Invite(guestId);
    guest.WaitFor("DialogMessage");
    // With the host cut off as the guest accepts, the guest is seen on the page where it waits to
    // join.
    game.Link().Cut();
    guest.Tap("DialogMessage/Button1");

    // Pages strings together the names of all pages that are on, so an exact match means there is
    // no second one. The back button can be tapped only if no popup covers it.
    EXPECT_EQ(Pages(guest), "GUIJoinRoom");
    EXPECT_TRUE(guest.CanTap("GUIJoinRoom/BtnBack"));
}

TEST_F(FriendGames, ARefusalEndsTheWait) {
    Driver& guest = AnotherPlayer();
    const std::string guestId = StateOf(guest).myId;
    OpenMode(game, "Btn2X");
    Invite(guestId);
    guest.Tap("DialogMessage/Button2");

    EXPECT_EQ(CloseMessage(), guestId + Localize("fd_ivt_rejected"));
    EXPECT_EQ(Pages(game), "GUIRooms");
    EXPECT_FALSE(StateOf(game).smartFox->IsInRoom());
}

TEST_F(FriendGames, ALateRefusalLeavesTheNextSearchAlone) {
    Driver& guest = AnotherPlayer();
    const std::string guestId = StateOf(guest).myId;
    OpenMode(game, "Btn2X");
    Invite(guestId);
    game.WaitFor("GUIGate/BtnBack");
    // The host gives up waiting and enters a room for a quick match while the invitation is still
    // open on the guest's side.
    Tap("GUIGate/BtnBack");
    SeekMatch(game);
    WaitForRoom(game);

    guest.Tap("DialogMessage/Button2");
    guest.Settle();
    // The refusal must not have taken the host out of its new room: the guest now seeks a match
    // too and has to land in that same room.
    SeekMatch(guest);
    ExpectOneMatch({&game, &guest});
}

TEST_F(FriendGames, FourMeetByTheCodeWhateverGameEachPlayedLast) {
    StateOf(game).gameType = GameType::LocalRestore;
    const std::string code = Host();
    std::vector<Driver*> players = {&game};
    // Before each guest joins, the seat below shows the player who came last and the next one is
    // empty. At seat 2, seat 1 shows the host; after the join at seat 4 the match starts.
    for (int seat = 2; seat <= 4; ++seat) {
        EXPECT_EQ(NameAt(seat - 1), StateOf(*players.back()).myNickName);
        EXPECT_EQ(NameAt(seat), "");
        // The drivers live in a deque, where adding one at the end leaves references to the
        // earlier ones valid, so these pointers hold while the list grows.
        players.push_back(&AnotherPlayer());
        // Each player starts with the game type of a restored local game, which joining or hosting
        // has to replace.
        StateOf(*players.back()).gameType = GameType::LocalRestore;
        Join(*players.back(), code);
    }

    ExpectOneMatch(players);
    EXPECT_EQ(StateOf(*players.back()).gameType, GameType::FriendInvitee);
    EXPECT_EQ(StateOf(game).gameType, GameType::FriendInvitor);
    EXPECT_EQ(OnlineSaveUtil::GetInt("srd", -1), StateOf(game).sfsRoom->id);
}

TEST_F(FriendGames, AGuestWhoLeavesFreesTheSeatAndAWrongCodeLeadsBack) {
    const std::string code = Host();
    Driver& guest = AnotherPlayer();
    Join(guest, code);
    guest.Tap("GUIFriend4XLobby/BtnBack");
    EXPECT_EQ(Pages(guest), "GUIRooms");
    EXPECT_EQ(NameAt(2), "");

    Driver& lost = AnotherPlayer();
    Join(lost, "123");
    EXPECT_EQ(Pages(lost), "GUIRooms");
}

TEST_F(FriendGames, AGuestWhoBacksOutBeforeTheAnswerHoldsNoSeat) {
    const std::string code = Host();
    Driver& guest = AnotherPlayer();
    guest.Link().SetDelay(600, 600);
    Join(guest, code);
    guest.Tap("GUIFriend4XLobby/BtnBack");
    guest.Settle();

    // The one user left is the host, as seen in the host's own view of the room.
    EXPECT_EQ(StateOf(game).sfsRoom->users.size(), 1U);
}

TEST_F(FriendGames, ASeatShowsTheLastCleanNicknameOrElseTheId) {
    Host();
    // Hands the page a lobby update made up here, without the server. All entries carry the
    // player's own id, so several nicknames compete for one seat.
    const auto update = [this](const std::vector<std::string>& nicknames) {
        std::vector<net::Object> entries;
        entries.reserve(nicknames.size());
        for (const std::string& nickname : nicknames) {
            entries.push_back(net::Object()
                                  .PutString(ServerKeys::kLobbyPlayerId, Id())
                                  .PutString(ServerKeys::kNickname, nickname));
        }
        game.The<GUIFriend4XLobby>().OnExtensionResponse(
            {.cmd = rules::ServerConstants::LOBBY_ROOM_UPDATE,
             .params = net::Object().PutObjectArray(ServerKeys::kLobbyPlayers, entries)});
        return NameAt(1);
    };
    // Of two entries for one id the later counts, and its colour tag is dropped: "[FF0000]Second"
    // shows as "Second".
    EXPECT_EQ(update({"First", "[FF0000]Second"}), "Second");
    EXPECT_EQ(update({}), Id());
}

TEST_F(FriendGames, WithoutAConnectionTheLobbysOverlayEndsByItself) {
    OpenMode(game, "Btn4X");
    game.Link().Cut();
    // The overlay goes by itself, so this must not wait for all to settle.
    game.Tap("BtnHost");
    // By now the overlay covers the host button but must leave the way back open. After 15 s more
    // it has to be gone without a tap.
    game.Wait(0.6);
    EXPECT_FALSE(game.CanTap("BtnHost"));
    EXPECT_TRUE(game.CanTap("GUIFriend4XLobby/BtnBack"));
    game.Wait(15);
    EXPECT_TRUE(game.CanTap("BtnHost"));
}

}  // namespace
}  // namespace hangars
