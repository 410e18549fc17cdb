/*
 * Photographs the settings, the ranking and the ways to get coins, each tour on a Visit with a
 * server and game of its own. A tour changes the server's state between shots, through its
 * settings, accounts or clock, and relaunches the game where it has to start afresh. The order of
 * the shots therefore matters: empty and waiting states are taken before the step that fills or
 * ends them.
 */
#include "Tours.h"
#include "game/menu/pages/GUIAboutUs.h"
#include "game/menu/pages/GUIMainMenu.h"
#include "game/menu/pages/GUIRules.h"
#include "game/menu/pages/GUISetPlayerID.h"
#include "game/services/AdsUtil.h"
#include "game/services/GameUtil.h"
#include "support/TestServer.h"

namespace hangars {
namespace {

constexpr double kHour = 3600;

// A player who has logged in, on a device that knows all the maker's addresses.
struct Visit {
    // The links are put into the device's settings before Relaunch, so the game that starts next
    // finds them there.
    explicit Visit(const Studio& where) : studio(where), game(where.Options(&server)) {
        game.device.settings.links = {.contactMail = "hello@example.org",
                                      .facebook = "https://example.org/f",
                                      .twitter = "https://example.org/t",
                                      .weibo = "https://example.org/w",
                                      .web = "https://example.org"};
        Relaunch();
    }

    // Kills the running game and starts it again on the same device, then leaves 3 seconds for the
    // menu and the login.
    void Relaunch() {
        game.Kill();
        game.Wait(0.2);
        game.Launch();
        game.Wait(3);
    }

    void Tap(std::string_view button) {
        game.Tap(button);
        game.Wait(0.8);
    }

    // Waits before the picture, for changes that no Tap of this Visit has just waited for.
    void Shoot(std::string_view name) {
        game.Wait(0.6);
        studio.Shoot(game, name);
    }

    void TapAndShoot(std::string_view button, std::string_view name) {
        Tap(button);
        studio.Shoot(game, name);
    }

    void ScrollDown(std::string_view list) { game.Scroll(game.PlaceOf(game.Find(list)), -100); }

    // The order of these members counts: game is built with a pointer to server, so server must be
    // made before it and outlive it.
    const Studio& studio;
    TestServer server;
    Driver game;
};

// Fills the ranking with twelve accounts of falling strength. The first plays 40 matches and each
// further one 3 fewer, down to 7 for the last.
void AddRivals(TestServer& server) {
    int wins = 40;
    for (const char* nickname : {"Amelia", "飛天小豬", "Captain Cloud", "Skylark", "小明", "Red Rocket",
                                 "Momo", "WWWWWWWWWWWWWWW", "Tailwind", "纸飞机", "Juniper", "Otto"}) {
        // The number is padded with x to 64 characters, and as it differs for each rival, each
        // logs in as a separate guest.
        const std::string id = server.accounts.LogIn("guest", fmt::format("{:x<64}", wins))->id;
        server.accounts.Rename(id, nickname);
        for (int match = 0; match < wins; ++match) {
            // Every third match is lost, so 40 matches give 27 wins and 13 losses. The amount is
            // the same in all of a rival's matches, 1800 for the first.
            const server::SeatResult result{match % 3 == 2 ? server::Outcome::Loss : server::Outcome::Win,
                                            wins * 45};
            // The id and the match number together give each settlement a name of its own.
            server.accounts.Settle(fmt::format("{} {}", id, match), {id},
                                   [&result](const auto&) { return std::vector{result}; });
        }
        wins -= 3;
    }
}

}  // namespace

// The settings tabs, the pages that no button leads to, the news and the exit dialog.
void TourSettings(const Studio& studio) {
    Visit visit(studio);
    Driver& game = visit.game;
    visit.TapAndShoot("BtnSettings", "settings_profile");
    visit.TapAndShoot("TabOptions", "settings_options");
    visit.TapAndShoot("TabRules", "settings_rules");
    visit.ScrollDown("RuleList");
    visit.Shoot("settings_rules_end");
    visit.TapAndShoot("TabAbout", "settings_about");
    visit.Tap("GUISettings/BtnBack");

    // SwitchPage is called directly because no button opens this page; its own back button then
    // returns to the menu for the next one.
    game.The<GUIMainMenu>().SwitchPage(game.The<GUIRules>(), /*isMoveToLeftSide=*/true);
    visit.Shoot("rules");
    visit.Tap("GUIRules/BtnBack");
    game.The<GUIMainMenu>().SwitchPage(game.The<GUIAboutUs>(), /*isMoveToLeftSide=*/true);
    visit.Shoot("about");
    visit.Tap("GUIAboutUs/BtnBack");

    visit.TapAndShoot("BtnNews", "news_none");
    // Set only after the picture without news; the relaunch then brings the game up with the item
    // in place.
    visit.server.settings.info.newsId = "1";
    visit.server.settings.info.english = {
        "The Ace Club is open",
        "Our richest room is waiting for its first champion.\n\n[url=https://example.org]Read more[/url]"};
    visit.Relaunch();
    visit.Shoot("news");
    visit.Tap("PanNews/BtnClose");

    game.Press(Key::Escape);
    visit.Shoot("exit");
    visit.Tap("BtnNo");

    // The menu is hidden first so that it doesn't share the picture with the page switched on
    // next.
    game.The<GUIMainMenu>().gameObject->SetActive(false);
    game.The<GUISetPlayerID>().gameObject->SetActive(true);
    visit.Shoot("test_accounts");
}

void TourRanking(const Studio& studio) {
    Visit visit(studio);
    visit.Tap("BtnRanking");
    visit.TapAndShoot("TabToday", "ranking_empty");
    // Added after the empty list has been shot, and before the tabs that need rivals to show.
    AddRivals(visit.server);
    visit.TapAndShoot("TabCoin", "ranking_coins");
    visit.TapAndShoot("TabTotal", "ranking_total");
    // Comes last, as the ranking can't be fetched from here on.
    visit.server.GoDown();
    visit.TapAndShoot("TabToday", "ranking_unavailable");
}

// Every way to get coins, with the store's and the adverts' own screens.
void TourCoins(const Studio& studio) {
    Visit visit(studio);
    Driver& game = visit.game;
    visit.TapAndShoot("BtnShop", "shop_packs");
    visit.TapAndShoot("CoinsShopPage/5", "shop_purchase");
    visit.Tap("BtnCancelPurchase");
    visit.Tap("NativeButton1");
    visit.TapAndShoot("TabFreeCoins", "shop_free");
    visit.Tap("GUIShop/BtnBack");

    visit.TapAndShoot("BtnFreeCoin", "free_coins");
    visit.TapAndShoot("BtnDailyAward", "free_coins_received");
    visit.Tap("NativeButton1");
    visit.Shoot("free_coins_counted");
    visit.Tap("BtnDailyRewards");
    visit.TapAndShoot("BtnClaim", "daily_rewards_claimed");

    // Moves the server on by a whole day, so that the reward claimed above is followed by the next
    // day's.
    visit.server.Step(24 * kHour);
    visit.Relaunch();
    visit.Tap("BtnFreeCoin");
    visit.TapAndShoot("BtnDailyRewards", "daily_rewards");
    visit.TapAndShoot("BtnClaimDouble", "advert_video");
    visit.TapAndShoot("BtnCloseAdvert", "daily_rewards_waiting");
    visit.Tap("DialogDailyRewards/BtnClose");

    visit.Shoot("treasure_expired");
    visit.TapAndShoot("BtnTreasureBox", "treasure_counting");
    visit.TapAndShoot("BtnTreasureBox", "treasure_dialog");
    visit.Tap("DialogTreasureBox/BtnOk");
    // Four hours take the treasure box from counting to ready; the game isn't relaunched for this.
    visit.server.Step(4 * kHour);
    visit.Shoot("treasure_ready");
    visit.Tap("BtnTreasureBox");
    visit.Shoot("treasure_taken");

    // The advert is cached ahead, with 4 seconds to load, before it is asked to show.
    AdsUtil::GetInstance().CacheInterstitial();
    game.Wait(4);
    AdsUtil::GetInstance().DisplayInterstitial();
    visit.Shoot("advert_interstitial");
}

}  // namespace hangars
