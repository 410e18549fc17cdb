#include <gtest/gtest.h>

#include "game/online/GameBoardSFSController.h"
#include "game/services/GameUtil.h"
#include "net/Client.h"
#include "net/MemoryNetwork.h"
#include "net/Room.h"
#include "server/match/Match.h"
#include "support/Driver.h"
#include "support/OnlineTable.h"
#include "support/TestServer.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

// Two players at one table on the real server, one of whom loses touch with the match and must find the way
// back into it.
class Table {
public:
    explicit Table(bool byInvitation) {
        // The other player's turns run out by themselves, which would soon cost them the match.
        server.settings.match.idleRollLimit = 1000;
        if (byInvitation) {
            MeetByInvitation(away, other);
        } else {
            MeetByQuickMatch(away, other);
        }
        away.Wait(3);  // Through the start.
        roomId_ = StateOf(away).sfsRoom->id;
    }

    void LoseTouch() {
        away.Link().Cut();
        away.Link().SetDown(true);
    }

    void GoToBackground(double seconds) {
        away.Use().Post({.type = InputEvent::Type::Background});
        away.StepAlone(0);
        away.isFrozen = true;
        other.Wait(seconds);
        away.isFrozen = false;
        away.Use().Post({.type = InputEvent::Type::Foreground});
    }

    void WaitForLogin() {
        away.WaitUntil([this] { return StateOf(away).isLoggedIn; });
    }

    void WaitForMessage(const char* key) {
        away.WaitUntil([this, key] {
            return away.CanTap("DialogMessage/Button1") &&
                   away.AllText().find(ui::Localize(key)) != std::string::npos;
        });
    }

    // With OK.
    void Answer(const char* key) {
        WaitForMessage(key);
        away.Tap("DialogMessage/Button1");
        away.WaitUntil([this] { return !away.IsShown("DialogMessage"); });
    }

    void ExpectBackInTheMatch() {
        away.WaitUntil([this] {
            const GameUtil& state = StateOf(away);
            return state.smartFox && state.smartFox->IsInRoom() && state.sfsRoom;
        });
        ASSERT_EQ(StateOf(away).sfsRoom->id, roomId_);
        away.WaitForScene(GameUtil::SCENE_GAME);
        away.WaitUntil([this] { return !away.The<GameBoardSFSController>().isRejoin; });
        away.Settle();
        EXPECT_EQ(away.The<GameBoardSFSController>().actionID, server.FindMatch(roomId_)->ActionCount() - 1);
        EXPECT_FALSE(server.FindMatch(roomId_)->IsOver());
    }

    TestServer server;
    Driver away{server};
    Driver other{server};

private:
    int roomId_ = 0;
};

TEST(WayBack, AFailedReconnectionOnTheWayBackStillLeadsIntoTheMatch) {
    for (const bool byInvitation : {false, true}) {
        Table table(byInvitation);
        table.LoseTouch();
        table.Answer("conn_lost");
        table.away.Link().SetDown(false);
        table.WaitForLogin();
        // Gone again before the matchmaking page has looked for the room.
        table.LoseTouch();
        table.Answer("fail_to_connect");
        table.WaitForMessage("fail_to_connect");
        // Too long for the menu to go back by itself after the login.
        table.away.Wait(30);
        table.away.Link().SetDown(false);
        table.Answer("fail_to_connect");
        table.ExpectBackInTheMatch();
    }
}

TEST(WayBack, AMomentInTheBackgroundAsTheWayBackBeginsOnlyDelaysIt) {
    Table table(/*byInvitation=*/false);
    table.away.Kill();
    table.away.Launch();
    table.WaitForLogin();
    table.GoToBackground(1.5);
    // What the box offers to try again must not be going on behind it, or it will be tried twice at once.
    table.WaitForMessage("fail_to_connect");
    table.away.Wait(3);
    table.Answer("fail_to_connect");
    table.ExpectBackInTheMatch();
}

}  // namespace
}  // namespace hangars
