/*
 * Checks that the match counters, one per seat, survive in the local save. A MatchRecord writes
 * its changes as they are made, and one built with isRestore reads them back.
 */
#include <gmock/gmock.h>

#include "game/entity/MatchRecord.h"
#include "game/services/LocalSaveUtil.h"
#include "support/BareGame.h"

namespace hangars {
namespace {

using testing::Each;
using testing::ElementsAre;

TEST(MatchRecord, AResumedGameCarriesOnCountingAndANewOneStartsAfresh) {
    BareGame game;
    game.Launch();
    MatchRecord record(/*isRestore=*/false);
    record.UpdateKilledPlaneCount(0, 1);
    record.UpdateBeingKilledPlaneCount(1, 2);
    record.UpdateTotalSteps(2, 3);
    record.UpdateTotalSteps(2, 4);
    record.UpdateFlyTimes(3, 5);

    const MatchRecord resumed(/*isRestore=*/true);
    EXPECT_THAT(resumed.killedPlaneCount, ElementsAre(1, 0, 0, 0));
    EXPECT_THAT(resumed.beingKilledPlaneCount, ElementsAre(0, 2, 0, 0));
    EXPECT_THAT(resumed.totalSteps, ElementsAre(0, 0, 7, 0));
    EXPECT_THAT(resumed.flyTimes, ElementsAre(0, 0, 0, 5));

    // Starting a new record also clears the saved one, or a later resume would bring back the 7
    // steps.
    record = MatchRecord(/*isRestore=*/false);
    EXPECT_THAT(MatchRecord(/*isRestore=*/true).totalSteps, Each(0));
}

// An array must have exactly four entries: three or five read as zeros, as does one that was not
// saved. The sound array beside them is still read.
TEST(MatchRecord, AMissingOrMisshapenArrayReadsAsZeros) {
    BareGame game;
    game.Launch();
    LocalSaveUtil::SaveIntArray("kp", {1, 2, 3});
    LocalSaveUtil::SaveIntArray("bk", {1, 2, 3, 4, 5});
    LocalSaveUtil::SaveIntArray("m6", {1, 2, 3, 4});

    const MatchRecord record(/*isRestore=*/true);
    EXPECT_THAT(record.killedPlaneCount, Each(0));
    EXPECT_THAT(record.beingKilledPlaneCount, Each(0));
    EXPECT_THAT(record.totalSteps, Each(0));
    EXPECT_THAT(record.rolled6Count, ElementsAre(1, 2, 3, 4));
}

}  // namespace
}  // namespace hangars
