/*
 * Photographs the main menu, the local set-up and the ways into an online match. The tours drive
 * the real buttons, so each tap relies on the screen that the one before it has opened. Each walk
 * makes its own server and drivers, and nothing but the studio is handed from one to the next.
 * Where a waiting state would pass too quickly to be seen, the link is slowed just before it.
 */
#include "Tours.h"
#include "game/services/GameUtil.h"
#include "support/TestServer.h"

namespace hangars {
namespace {

constexpr double kSettleSeconds = 0.6;
constexpr double kLoginSeconds = 2;
constexpr int kSlowLink = 500;  // Milliseconds each way: time enough to see a wait.

// Gives the screen 0.6 seconds to settle between the tap and the picture.
void TapAndShoot(const Studio& studio, Driver& game, std::string_view button, std::string_view picture) {
    game.Tap(button);
    game.Wait(kSettleSeconds);
    studio.Shoot(game, picture);
}

void OpenFriendGames(Driver& game) {
    game.Tap("BtnOnline");
    game.Tap("GUIRooms/BtnFriends");
}

// GetInstance takes no driver, so Use comes first to make it answer for this game.
std::string IdOf(Driver& game) {
    game.Use();
    return GameUtil::GetInstance().myId;
}

void WalkRooms(const Studio& studio) {
    TestServer server;
    Driver game(studio.Options(&server));
    TapAndShoot(studio, game, "BtnOnline", "rooms");
    TapAndShoot(studio, game, "RoomItem04/BtnPlay", "rooms_too_few_coins");
    game.Tap("DialogMessage/Button1");
    TapAndShoot(studio, game, "RoomItem02/BtnInfo", "rooms_info_ratio");
    game.Tap("DialogRoomInfo/BtnClose");
    game.Wait(kSettleSeconds);
    TapAndShoot(studio, game, "RoomItem00/BtnInfo", "rooms_info");
    game.Tap("DialogRoomInfo/BtnPlay");
    game.WaitFor("GUIGate/BtnBack");
    studio.Shoot(game, "rooms_matching");
    // There is no second player on this server, so the matching can only end in a message; the 70
    // leaves it time to give up.
    game.WaitFor("DialogMessage", 70);
    game.Wait(kSettleSeconds);
    studio.Shoot(game, "rooms_no_match");
}

void WalkInvitation(const Studio& studio) {
    TestServer server;
    Driver host(studio.Options(&server));
    Driver guest(studio.Options(&server));
    OpenFriendGames(host);
    host.Wait(kSettleSeconds);
    studio.Shoot(host, "friends_modes");
    TapAndShoot(studio, host, "DialogChooseMode/Btn2X", "friends_invite");
    host.Tap("InputFriendID");
    host.Type(IdOf(guest));
    host.Tap("BtnSearch");
    guest.WaitFor("DialogMessage");
    guest.Wait(kSettleSeconds);
    studio.Shoot(guest, "friends_invitation");
    // Slowed only once the invitation has arrived, so that just the joining is caught waiting.
    guest.Link().SetDelay(kSlowLink, kSlowLink);
    TapAndShoot(studio, guest, "DialogMessage/Button1", "friends_joining");
}

void WalkLobby(const Studio& studio) {
    TestServer server;
    Driver host(studio.Options(&server));
    Driver guest(studio.Options(&server));
    OpenFriendGames(host);
    TapAndShoot(studio, host, "DialogChooseMode/Btn4X", "lobby");
    // With 500 milliseconds each way an answer takes a full second, longer than the 0.6 that
    // TapAndShoot waits, so the picture still shows the wait.
    host.Link().SetDelay(kSlowLink, kSlowLink);
    TapAndShoot(studio, host, "BtnHost", "lobby_waiting");
    // The code is read only after the room is up, as the label is part of it.
    host.WaitFor("ReadyState");
    const std::string code = host.TextOf("LblRoomCode");

    OpenFriendGames(guest);
    guest.Tap("DialogChooseMode/Btn4X");
    guest.Tap("InputRoomCode");
    // Types what follows the label's line break: a text of "Room", a break and "1234" gives
    // "1234". Without a break, find returns npos, adding 1 wraps it to 0, and the whole text is
    // typed.
    guest.Type(code.substr(code.find('\n') + 1));
    guest.Tap("BtnJoin");
    host.Wait(kLoginSeconds);
    studio.Shoot(host, "lobby_room");
}

}  // namespace

// The main menu and the set-up of a local game.
void TourMenu(const Studio& studio) {
    TestServer server;
    Driver game(studio.Options(&server));
    game.Wait(kLoginSeconds);
    studio.Shoot(game, "menu");
    TapAndShoot(studio, game, "BtnLocal", "setup");
    TapAndShoot(studio, game, "BtnMore", "setup_rules");
    game.Tap("DialogOptionsMore/BtnOk");
    TapAndShoot(studio, game, "BtnBoard", "setup_boards");
    game.Scroll(game.PlaceOf(game.Find("Gallery")), -100);
    game.Wait(kSettleSeconds);
    studio.Shoot(game, "setup_boards_end");
    TapAndShoot(studio, game, "BtnMap17", "setup_danger_zone");
    // The switch changes which boards the chooser offers, so the chooser is opened again for a
    // second picture.
    TapAndShoot(studio, game, "DangerZone/Switch", "setup_danger_zone_on");
    TapAndShoot(studio, game, "BtnBoard", "setup_boards_danger_zone");
    game.Tap("BoardChooser/BtnClose");
    TapAndShoot(studio, game, "BtnDangerZoneHelp", "setup_danger_zone_help");
    game.Tap("DialogDangerZone/BtnClose");
    game.Tap("BtnStart");
    game.WaitForScene(GameUtil::SCENE_GAME);
    game.WaitForPerson();
    // One roll is made before the game is launched again, so that there is a match under way for
    // the local button to offer.
    game.Roll(1);

    game.Launch();
    TapAndShoot(studio, game, "BtnLocal", "menu_continue");
}

// The room list, matchmaking and the friend games.
void TourRooms(const Studio& studio) {
    WalkRooms(studio);
    WalkInvitation(studio);
    WalkLobby(studio);
}

}  // namespace hangars
