/*
 * Plays the short effects of a match in game time and checks what they show at chosen moments. The
 * banner and particle tests run on a local match of two people, while the missile flies in a bare
 * scene without a match. Waits add up within a test, so a figure passed to Wait counts from the
 * end of the wait before it.
 */
#include <gtest/gtest.h>

#include "engine/Renderer.h"
#include "game/entity/MapBase.h"
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/GameBoardMessageController.h"
#include "game/match/effects/Missile.h"
#include "game/match/effects/PathParticleController.h"
#include "support/Driver.h"

namespace hangars {
namespace {

TEST(Effects, ABannerThatIsShownAgainStaysItsFullTime) {
    Driver game;
    game.StartLocal({.red = Seat::Human, .blue = Seat::Human});
    GameBoardMessageController& banner = *game.Match().msgBonusRoll;
    banner.Show();
    game.Wait(1.5);
    banner.Show();
    // Now 2.4 s have passed since the first Show, when its two seconds would be over, but just 0.9
    // s since the second, which falls in the hold at full alpha.
    game.Wait(0.9);
    EXPECT_EQ(banner.picture->alpha, 1);
    EXPECT_EQ(banner.gameObject->localPosition.x, 0);
    game.Settle();
    EXPECT_EQ(banner.gameObject->localPosition.x, GameBoardMessageController::kParkingX);
}

TEST(Effects, ABannerGrowsForHalfASecondHoldsForHalfASecondAndFadesForOne) {
    Driver game;
    game.StartLocal({.red = Seat::Human, .blue = Seat::Human});
    GameBoardMessageController& banner = *game.Match().msgRolledAgain;
    banner.Show();
    const struct {
        double at;
        bool isOnBoard;
        bool isWhole;
    } moments[] = {{0.45, true, false}, {0.55, true, true}, {0.95, true, true},
                   {1.1, true, false},  {1.9, true, false}, {2.1, false, false}};
    double waited = 0;
    for (const auto& moment : moments) {
        // The table counts from Show and Wait counts from now, so the difference is waited: 0.55
        // after 0.45 waits 0.1 s. The moments must therefore stay in ascending order.
        game.Wait(moment.at - waited);
        waited = moment.at;
        SCOPED_TRACE(testing::Message() << moment.at << " s after it was shown");
        EXPECT_EQ(banner.gameObject->localPosition.x == 0, moment.isOnBoard);
        EXPECT_EQ(banner.picture->alpha == 1, moment.isWhole);
    }
}

TEST(Effects, ThePathParticleHopsToTheDestinationAndThenGoes) {
    Driver game;
    game.StartLocal({.red = Seat::Human, .blue = Seat::Human});
    const MapBase& map = *game.Match().map;
    const Ref<GameObject> particle = &game.Match().gameBoard->CreateChild("Particle");
    particle->Add<PathParticleController>().Play(map, *game.Match().currentPlayer);

    // A path of n lands has n - 1 hops of 0.2 s: 11 lands would give 2 s, plus 1.9 s in which the
    // particle must still be resting on the last land.
    game.Wait(0.2 * static_cast<double>(map.paths[0].size() - 1) + 1.9);
    const Land& destination = *map.GetLandAt(map.paths[0].back());
    EXPECT_EQ(particle->localPosition, Vec3(destination.x, destination.y, 0));
    game.Settle();
    // The Ref turns false once its object has been destroyed.
    EXPECT_FALSE(particle);
}

TEST(Effects, TheMissileSetsOffSidewaysAndThenClosesIn) {
    EngineDriver game;
    GameObject& sky = Scene::Get().CreateRoot("Sky");
    auto& missile = sky.CreateChild("Missile").Add<Missile>();
    missile.Fire(sky.CreateChild("Plane", {32, 0}));
    game.Wait(0.3);
    // The plane is at x = 32, so a negative x shows the missile moving away from it first.
    EXPECT_NEAR(missile.gameObject->localPosition.x, -0.3, 0.01);
    game.Wait(2.2);
    // Still flying 2.5 s after it was fired; the hit has to be logged by 2.8 s.
    EXPECT_TRUE(missile.isActive);
    game.Wait(0.3);
    EXPECT_TRUE(game.HasLogged("Target hit!"));
}

}  // namespace
}  // namespace hangars
