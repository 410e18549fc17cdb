/*
 * Plays the server's side of an online match for the tests and turns the usual steps into single
 * calls. A test launches and logs in, passes through the join page into a room and a started
 * match, and then relays actions to the board or waits for the requests that the game sends. The
 * count of relayed actions ties these steps together: it gives each relay its id and tells when
 * the board has caught up. It restarts with each room but survives a restart of the game, so that
 * ids go on after a rejoin.
 */
#include "ScriptedGame.h"

#include "game/entity/RoomGroup.h"
#include "game/match/dialogs/DialogEndGame.h"
#include "game/menu/pages/GUIJoinRoom.h"
#include "game/menu/pages/GUIMainMenu.h"
#include "rules/ActionStrings.h"
#include "rules/ServerConstants.h"
#include "support/ActionWords.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

using rules::ServerConstants;
using rules::ServerKeys;

const char* CodeOf(std::string_view action) {
    switch (rules::KindOf(action)) {
        case rules::ActionKind::Move:
            return ServerConstants::PLANE_SELECTED;
        case rules::ActionKind::End:
            return ServerConstants::GAME_ENDED;
        case rules::ActionKind::Resign:
            return ServerConstants::RESIGN;
        case rules::ActionKind::Resign4X:
            return ServerConstants::RESIGN4X;
        default:
            // Whatever is not a move, an end or a resignation goes out under the roll's command.
            return ServerConstants::ROLLED;
    }
}

}  // namespace

void ScriptedGame::Launch() {
    game.Launch([this] {
        // The scripted server must be in place before the menu opens, so that the first connection
        // already goes to it.
        State().UseNetwork(server);
        State().GoToMainMenuScene();
    });
}

void ScriptedGame::LogIn() {
    Launch();
    game.WaitUntil([] { return State().isLoggedIn; });
}

net::Object ScriptedGame::StartPayload(const Table& table) {
    net::Object payload;
    std::vector<std::string> ids;
    std::vector<std::string> nicknames;
    for (int seat = 0; seat < table.seats; ++seat) {
        // The player's own seat gets the id that the server knows at login; the others get theirs
        // from the seat, such as 20000001 for seat 1. Coins are keyed by prefix and id together.
        ids.push_back(seat == table.mySeat ? ScriptedServer::kPlayerId : fmt::format("2000000{}", seat));
        nicknames.push_back(fmt::format("[FF0000]Seat {}", seat));
        payload.PutLong(ServerKeys::kCoins + ids.back(), 5000);
    }
    return payload.PutStringArray(ServerKeys::kPlayerIds, ids)
        .PutStringArray(ServerKeys::kNickname, nicknames);
}

void ScriptedGame::EnterRoom(const Table& table) {
    if (!game.IsRunning()) LogIn();
    actionCount = 0;
    State().gameType = GameType::QuickPlay;
    const char* usualGroup = table.isRatioZone ? "3#G3#a#b#c#400#200#R#T" : "1#G1#a#b#c#200#100#N#T";
    // Four seats take the friends' group whatever the table's own group says; otherwise that group
    // is used, or the usual one if it is empty.
    State().currentRoomGroup = std::make_shared<RoomGroup>(
        table.seats == 4 ? RoomGroup::ForFriends(4)
                         : RoomGroup(table.group.empty() ? usualGroup : table.group, ""));
    game.The<GUIMainMenu>().SwitchPage(game.The<GUIJoinRoom>(), /*isMoveToLeftSide=*/true);
    WaitForRequest(ServerConstants::GET_MY_RECORD);
    server.Push(ServerConstants::GET_MY_RECORD, net::Object().PutLong(ServerKeys::kServerCoins, 5000));
    server.AdmitToRoom();
    WaitForRequest(InitCommand(ServerConstants::INIT_ME));
}

// "sg" follows "ig" within one frame, as it does for every seat but the first.
void ScriptedGame::StartMatch(const Table& table, std::optional<net::Object> payload) {
    EnterRoom(table);
    server.Push(ServerConstants::INIT_GAME, payload ? *payload : StartPayload(table));
    server.Push(ServerConstants::START_GAME);
    // The game asks for leave to begin once it has loaded, and the board opens only after the
    // server echoes the command.
    WaitForRequest(InitCommand(ServerConstants::CAN_START_GAME));
    server.Push(ServerConstants::CAN_START_GAME);
    game.WaitUntil([this] { return !game.IsShown("GUIGate"); });
}

// Returns with the rejoin request still unanswered, so a test can relay actions or alter the save
// before it calls AnswerRejoin.
net::Object ScriptedGame::Restart() {
    Launch();
    return WaitForRequest(GameCommand(ServerConstants::GET_REJOIN_DATA));
}

void ScriptedGame::AnswerRejoin(int turnSeat, const std::vector<std::string>& missed) {
    net::Object reply;
    reply.PutInt(ServerKeys::kSecondsPassed, 0)
        .PutInt(ServerConstants::TIME_PASSED, 0)
        .PutInt(ServerConstants::PLAYER_INDEX, turnSeat);
    if (!missed.empty())
        reply.PutStringArray(ServerKeys::kMissedActions, missed)
            .PutIntArray(ServerKeys::kMissedTimes, std::vector(missed.size(), 0));
    // Missed actions take up ids too, so the next Relay has to count on from after them.
    actionCount += static_cast<int>(missed.size());
    server.Push(ServerConstants::GET_REJOIN_DATA, reply);
    game.WaitUntil([this] { return !game.IsShown("GUIGate"); });
}

// Only queues the action and does not wait for the board; Play does both for each action in turn.
void ScriptedGame::Relay(const std::string& action, net::Object params) {
    server.Push(CodeOf(action), params.PutString(ServerKeys::kActionString, action)
                                    .PutInt(ServerConstants::TIME_PASSED, serverSeconds)
                                    .PutInt(ServerKeys::kActionId, ++actionCount));
}

void ScriptedGame::Play(const std::vector<std::string>& actions) {
    for (const std::string& action : actions) {
        Relay(action);
        WaitForBoard();
    }
}

void ScriptedGame::WaitForBoard() {
    const GameBoardSFSController& driver = MatchDriver();
    // Relayed ids start at 1 and the board's at 0, so after three relays the board is done when it
    // stands at 2.
    game.WaitUntil([&] { return driver.actionID == actionCount - 1; });
}

std::string ScriptedGame::RollDie(int number) {
    // Discards earlier rolls, so the report returned belongs to this tap.
    server.Take(GameCommand(ServerConstants::ROLLED));
    game.LoadDice(number, /*further=*/{number});
    game.Tap("BtnDice");
    return WaitForRequest(GameCommand(ServerConstants::ROLLED)).GetString(ServerKeys::kActionString);
}

net::Object ScriptedGame::WaitForRequest(std::string_view command, double mostSeconds) {
    std::vector<net::Object> requests;
    // Taking removes the requests from the server's record, so a later wait does not see them
    // again; if several arrived together, the last is returned.
    game.WaitUntil([&] { return !(requests = server.Take(command)).empty(); }, mostSeconds);
    return requests.back();
}

void ScriptedGame::Acknowledge(std::string_view messageKey) {
    game.WaitFor("DialogMessage");
    EXPECT_EQ(game.TextOf("DialogMessage/LblMessage"), ui::Localize(messageKey));
    game.Tap("DialogMessage/Button1");
    // Gives the dialog time to close before the test goes on.
    game.Wait(0.4);
}

PlayerDisplayController& ScriptedGame::Panel(int position) {
    return *game.The<PlayerInfoController>().playerDisplayControllerArray.at(position);
}

bool ScriptedGame::IsResultShown() { return game.Match().dialogEndGame->gameObject->ActiveSelf(); }

}  // namespace hangars
