/*
 * Checks a player's seat: saving and restoring its planes, finishing, the penalty for a third six,
 * the camera position, and the records and coins of its owner. Tests with planes use a
 * SeatedBoard, where blue is the second seat but has colour index 2, hence the save keys ending in
 * 2. The online and local saves are separate stores. The record tests need no board and use a
 * launched BareGame.
 */
#include <gmock/gmock.h>

#include "SeatedBoard.h"
#include "game/entity/MatchRecord.h"
#include "game/entity/Player.h"
#include "game/entity/RoomGroup.h"
#include "game/services/LocalSaveUtil.h"
#include "game/services/OnlineSaveUtil.h"
#include "game/services/PrefsUtil.h"
#include "net/Object.h"
#include "rules/ServerConstants.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kHome = SeatedBoard::kHome;
constexpr int kDone = SeatedBoard::kFinished;

// Builds a second blue seat from the save, apart from the one on the board, so the two can be
// compared.
Player RestoredBlue(const SeatedBoard& board, bool isOnline) {
    Player seat(MyColour::BLUE, /*isHuman=*/true);
    seat.RestorePlanes(board.controller, board.Map(), board.controller->planePrefabs, seat.index, isOnline);
    return seat;
}

TEST(Player, PlanesComeBackFromTheSaveThatTheyWentTo) {
    SeatedBoard board;
    board.Place(board.Blue(), {30, kHome, kDone, 66});
    board.Blue().UpdatePlaneSaveData(/*isOnline=*/true);
    board.Blue().UpdatePlanePositionSaveData(/*isOnline=*/true);
    // The parked plane 1 and the finished plane 2 both write their home lands, 88 and 89. The
    // state string saved beside the lands has to tell the two apart.
    EXPECT_EQ(OnlineSaveUtil::GetString("pp2"), "30#88#89#66");
    // Saving online left the local store without planes, so a local restore finds none.
    EXPECT_THAT(RestoredBlue(board, /*isOnline=*/false).planes, IsEmpty());

    const Player restored = RestoredBlue(board, /*isOnline=*/true);
    ASSERT_EQ(restored.planes.size(), 4U);
    for (const PlaneController* plane : board.Blue().planes) {
        EXPECT_EQ(restored.planes[plane->index]->currentLandIndex, plane->currentLandIndex);
        EXPECT_EQ(restored.planes[plane->index]->ToSaveString(), plane->ToSaveString());
    }
}

// Restoring is all or nothing: one bad entry among four leaves the seat without planes. The lands
// fail by being too few, out of range, not a number, or, like 52, part of red's lane. The states
// fail by being too few, cut short, or naming a home land that does not exist.
TEST(Player, ADamagedSaveRestoresNoPlanes) {
    const std::vector<std::string> sound = {"87#YN", "88#NN", "89#NN", "90#NN"};
    const struct {
        std::vector<std::string> states;
        const char* lands;
    } cases[] = {
        {sound, ""},
        {sound, "30#88#89"},
        {sound, "96#88#89#90"},
        {sound, "-1#88#89#90"},
        {sound, "x#88#89#90"},
        {sound, "52#88#89#90"},
        {{"87#YN"}, "30"},
        {{"87", "88#NN", "89#NN", "90#NN"}, "30#88#89#90"},
        {{"999#YN", "88#NN", "89#NN", "90#NN"}, "30#88#89#90"},
    };
    SeatedBoard board;
    for (const auto& c : cases) {
        LocalSaveUtil::SaveStringArray("pd2", c.states);
        LocalSaveUtil::SaveValue("pp2", c.lands);
        EXPECT_THAT(RestoredBlue(board, /*isOnline=*/false).planes, IsEmpty())
            << c.states[0] << " " << c.lands;
    }
}

TEST(Player, FinishesWithItsLastPlaneOrInQuickModeWithItsFirst) {
    SeatedBoard board;
    Player& red = board.Red();
    board.Place(red, {kDone, kDone, kDone, kDone});
    // Without a room group four finished planes do not count as a finish online, while the same
    // planes do offline.
    EXPECT_FALSE(red.CheckHasFinished(/*isOnline=*/true));
    EXPECT_TRUE(red.CheckHasFinished(/*isOnline=*/false));

    board.util.currentRoomGroup = std::make_shared<RoomGroup>();
    board.Place(red, {kHome, kDone, 5, kHome});
    EXPECT_FALSE(red.CheckHasFinished(/*isOnline=*/true));
    board.util.currentRoomGroup->isQuickMode = true;
    EXPECT_TRUE(red.CheckHasFinished(/*isOnline=*/true));
    // The check also stores its answer in the seat.
    EXPECT_TRUE(red.isFinished);
}

// Planes 0 and 3 are on the way, so two fly home, and the parked and the finished plane stay. The
// second call finds none left to send, and with false it leaves the counters at 1.
TEST(Player, AThirdSixSendsHomeOnlyThePlanesOnTheWay) {
    SeatedBoard board;
    board.util.matchRecord = std::make_shared<MatchRecord>(/*isRestore=*/false);
    board.Place(board.Blue(), {30, kHome, kDone, 66});

    board.Blue().Roll3Six(/*needUpdateMatchRecord=*/true);
    board.Blue().Roll3Six(/*needUpdateMatchRecord=*/false);

    EXPECT_EQ(board.util.planesFlyingCount, 2);
    EXPECT_EQ(board.Blue().planes[3]->currentLandIndex, 90);
    EXPECT_EQ(board.Blue().GetFinishedPlaneCount(), 1);
    EXPECT_THAT(board.util.matchRecord->rolled6Count, ElementsAre(0, 0, 1, 0));
    EXPECT_THAT(board.util.matchRecord->roll3SixCount, ElementsAre(0, 0, 1, 0));
}

// The parked plane's place is used until lastPosition has been set.
TEST(Player, TheCameraStartsOnTheInnermostParkedPlane) {
    SeatedBoard board;
    EXPECT_EQ(board.Blue().LastPosition(), Vec2(5.5F * rules::kGridUnit));
    board.Blue().lastPosition = {1, 2};
    EXPECT_EQ(board.Blue().LastPosition(), Vec2(1, 2));
}

TEST(Player, OnlyMyOwnRecordAndCoinsAreKept) {
    BareGame game;
    game.Launch();
    // Set before anything is read, because this id decides whose record and coins are written to
    // the preferences.
    GameUtil::GetInstance().myId = "7";
    Player me(0, "7", "", "", 25);
    Player other(1, "8", "Ann", "", 25);
    net::Object data;
    // Keys end in the player's id when read by id. The coins exceed 32 bits, so a narrower type on
    // the way would spoil them.
    data.PutIntArray("gr7", {1, 2, 3})
        .PutLong("cn7", 5'000'000'000)
        .PutIntArray("gr8", {4, 5, 6})
        .PutLong("cn8", 9);
    const auto read = [&](const net::Object& from) {
        for (Player* seat : {&me, &other}) {
            seat->SetGameRecords(from, /*byId=*/true);
            seat->SetCoins(from, /*byId=*/true);
        }
    };

    read(data);
    EXPECT_EQ(other.GetRecrodSaveString(), "4#5#6");
    EXPECT_EQ(other.coins, 9);

    // A fresh seat with an empty message gets its own values back from the preferences. The other
    // player has nothing stored and drops to zeros.
    me = Player(0, "7", "", "", 25);
    read({});
    EXPECT_EQ(me.GetRecrodSaveString(), "1#2#3");
    EXPECT_EQ(me.coins, 5'000'000'000);
    EXPECT_EQ(other.GetRecrodSaveString(), "0#0#0");
    EXPECT_EQ(other.coins, 0);

    // A record of two numbers is ignored, and the stored one stays as it was.
    me.SetGameRecords(net::Object().PutIntArray(rules::ServerKeys::kGameRecords, {8, 8}), /*byId=*/false);
    EXPECT_EQ(me.GetRecrodSaveString(), "1#2#3");
    EXPECT_EQ(PrefsUtil::GetInt(PrefsUtil::WinCount, 0), 1);
}

TEST(Player, ShowsAndRestoresItsRecord) {
    BareGame game;
    game.Launch();
    Player row(1, "42", "", 5, 1, 3, 100, 0.52345F);
    // An empty name falls back to the id. The rate becomes a percentage with one decimal: 0.52345
    // gives 52.3.
    EXPECT_EQ(row.NickName(), "42");
    EXPECT_FLOAT_EQ(row.rate, 52.3F);

    ui::Localization::Get().SetLanguage("EN-US");
    EXPECT_EQ(row.GetRecordString(), "W:5 L:3 D:1");
    ui::Localization::Get().SetLanguage("ZH-CN");
    EXPECT_EQ(row.GetRecordString(),
              "5" + ui::Localize("win") + " 3" + ui::Localize("lose") + " 1" + ui::Localize("draw"));

    // The saved order is wins, draws, losses, while the text shows losses before draws. Too few
    // fields change nothing, but an unreadable field among three reads as 0.
    row.RestoreRecrodsFromSaveString("9#9");
    EXPECT_EQ(row.GetRecrodSaveString(), "5#1#3");
    row.RestoreRecrodsFromSaveString("7#x#2");
    EXPECT_EQ(row.GetRecrodSaveString(), "7#0#2");
}

}  // namespace
}  // namespace hangars
