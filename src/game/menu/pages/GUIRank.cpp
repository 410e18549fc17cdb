/*
 * Fetches one ranking at a time and shows it in a single grid that moves between three scroll
 * views. Showing the page or tapping another tab goes through refreshPage to refreshRankList,
 * which stops the running fetch and starts GetRankInfo. On the coin tab that routine first asks
 * for the player's own place; it then awaits GetRankingList, which fills players and has
 * CreateList copy them into reusable rows. The routines read curGUIRankPage, so it must be set
 * before a fetch starts.
 */
#include "game/menu/pages/GUIRank.h"

#include <algorithm>
#include <utility>

#include "game/entity/Player.h"
#include "game/menu/pages/GUIMainMenu.h"
#include "game/menu/widgets/RankItemController.h"
#include "game/menu/widgets/TabLook.h"
#include "game/services/APIUtil.h"
#include "game/services/GameUtil.h"
#include "platform/Platform.h"
#include "platform/web/Json.h"
#include "platform/web/Url.h"
#include "rules/Bounds.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/ScrollView.h"
#include "ui/text/Markup.h"

namespace hangars {
namespace {

using platform::Json;

// Names the routine for both StartRoutine and StopRoutine, so that a new fetch can stop the one
// before.
constexpr const char* kFetch = "GetRankInfo";
constexpr std::size_t kMostRows = 1000;  // As many as any server lists; each is a row made for good.

platform::WebRequest Ask(const char* script, const char* key1, std::string value1, const char* key2,
                         std::string value2) {
    const std::string query = platform::EncodeFields({{key1, std::move(value1)}, {key2, std::move(value2)}});
    return platform::Platform::Get().Send({.url = APIUtil::APIServerUrl() + script + "?" + query});
}

// A failed request and a body that does not parse both give nullopt, so callers need one check.
std::optional<Json> JsonOf(const platform::HttpReply& reply) {
    return reply.Failed() ? std::nullopt : Json::Parse(reply.body);
}

// A row shows no more than a player could have, whatever the web API sends.
std::shared_ptr<Player> PlayerOf(const Json& entry, int rank) {
    // Numbers out of range are brought into range, not rejected: a rate of 1.7 becomes 1.0 and
    // -0.2 becomes 0.0.
    return std::make_shared<Player>(
        rank, entry["id"].Text(), ui::StripMarkup(entry["nickname"].Text()),
        rules::BoundCount(entry["win"].Int()), rules::BoundCount(entry["draw"].Int()),
        rules::BoundCount(entry["lose"].Int()), rules::BoundCoins(entry["coin"].Long()),
        static_cast<float>(std::clamp(entry["rate"].Number(), 0.0, 1.0)));
}

}  // namespace

void GUIRank::OnEnable() {
    GUIBase::OnEnable();
    userId = gameUtil->GetMySavedId();  // The first login may have come since the last visit.
    refreshPage(GUIRankPage::Coin);
}

void GUIRank::Update() {
    if (PageBackKeyReleased()) BtnOkClicked();
}

// The requests end with the page, which an invitation can take away at any moment.
void GUIRank::OnDisable() { spinner_.End(); }

void GUIRank::BtnOkClicked() { PressToSwitchPage(*guiMainMenu, /*isMoveToLeftSide=*/false); }

void GUIRank::TabClicked(GUIRankPage page) {
    // A tap on the tab already shown is dropped before AcceptPress is asked, and fetches nothing.
    if (page != curGUIRankPage && AcceptPress()) refreshPage(page);
}

const char* GUIRank::GetRankTypeByPage(GUIRankPage page) {
    switch (page) {
        case GUIRankPage::Coin:
            return "co";
        case GUIRankPage::Today:
            return "day";
        case GUIRankPage::Total:
            return "all";
    }
    return "wr";
}

void GUIRank::refreshPage(GUIRankPage page) {
    // Rows of another ranking are hidden at once, while on a refresh of the same tab the old rows
    // stay up until the reply replaces them.
    if (std::exchange(curGUIRankPage, page) != page) {
        for (GameObject* row : itemObjects) row->SetActive(false);
    }
    const auto showTab = [&](GUIRankPage tab, ui::Sprite& button, ui::Label& caption, ui::ScrollView& list) {
        (tab == page ? kSelectedTab : kUnselectedTab).ApplyTo(button, caption);
        list.gameObject->SetActive(tab == page);
        if (tab != page) return;
        rankGrid->gameObject->SetParent(*list.content);
        list.ResetPosition();
    };
    showTab(GUIRankPage::Coin, *btnCoin, *lblBtnCoin, *uiScrollView_Coin);
    showTab(GUIRankPage::Today, *btnToday, *lblBtnToday, *uiScrollView_Today);
    showTab(GUIRankPage::Total, *btnTotal, *lblBtnTotal, *uiScrollView_Total);
    refreshRankList();
}

void GUIRank::refreshRankList() {
    StopRoutine(kFetch);  // Its reply would be the last tab's.
    players.clear();
    lblEmpty->gameObject->SetActive(false);
    if (userId.empty()) {
        ExplainEmptyList("GUIRank_unavailable");
    } else {
        StartRoutine(GetRankInfo(), kFetch);
    }
}

Routine GUIRank::GetRankInfo() {
    spinner_.Begin(*dialogLoading);

    if (curGUIRankPage == GUIRankPage::Coin) {
        const std::int64_t coins = gameUtil->GetCoinsFromSave();
        const platform::WebRequest request =
            Ask("get_my_rank_coin.php", "i", userId, "c", std::to_string(coins));
        co_await UntilDone(request);
        spinner_.End();
        // The label gets the same coins figure that was sent, even if the save has changed while
        // the reply was awaited. Without a usable reply the label keeps its text, and the ranking
        // is still fetched.
        if (const std::optional<Json> reply = JsonOf(request.Reply())) ShowMyRank(*reply, coins);
    } else {
        co_await NextFrame();
    }
    co_await GetRankingList();
}

void GUIRank::ShowMyRank(const Json& reply, std::int64_t coins) {
    // Stays a question mark if the reply has no rank. A negative one means not ranked, so -1 gives
    // the localized phrase and 12 gives "12".
    std::string rank = "?";
    if (reply.Has("rank")) {
        const int place = reply["rank"].Int();
        rank = place < 0 ? ui::Localize("GUIRank_not_ranked") : std::to_string(place);
    }
    lblMyRank->SetText(fmt::format("{} {}  ({})", ui::Localize("GUIRank_lblMyRank"), rank,
                                   gameUtil->GetCoinsStr(coins, /*withUnit=*/true)));
    if (reply.Has("freq")) {
        lblUpdateFrequency->SetText(fmt::format("{} {} {}", ui::Localize("GUIRank_rank_frequency"),
                                                reply["freq"].Text(), ui::Localize("GUIRank_minute_once")));
    }
}

Routine GUIRank::GetRankingList() {
    const platform::WebRequest request =
        Ask("get_rank_list.php", "s", "0", "t", GetRankTypeByPage(curGUIRankPage));
    co_await UntilDone(request);
    spinner_.End();

    const std::optional<Json> list = JsonOf(request.Reply());
    if (!list) {
        // The rows are left alone here, so a list shown before a failed refresh stays up and the
        // message remains hidden.
        ExplainEmptyList("GUIRank_unavailable");
        co_return;
    }
    int rankId = 0;
    // Places are counted over the entries kept, not read from the reply: an object, a null and an
    // object give the ranks 1 and 2.
    for (const Json& entry : list->Items()) {
        if (players.size() == kMostRows) break;
        if (entry.IsObject()) players.push_back(PlayerOf(entry, ++rankId));
    }
    CreateList();
    ExplainEmptyList("GUIRank_empty");
}

void GUIRank::CreateList() {
    // The pool only grows. After 30 players, a list of 20 reuses the first 20 rows and hides the
    // other 10.
    while (itemObjects.size() < players.size()) {
        itemObjects.push_back(&Scene::Get().Instantiate(itemRankPrefab, *rankGrid->gameObject));
    }
    for (std::size_t i = 0; i < itemObjects.size(); ++i) itemObjects[i]->SetActive(i < players.size());
    for (std::size_t i = 0; i < players.size(); ++i) {
        const Player& player = *players[i];
        std::string record = curGUIRankPage == GUIRankPage::Coin
                                 ? "$" + gameUtil->GetCoinsStr(player.coins, /*withUnit=*/false)
                                 : player.GetRecordString();
        itemObjects[i]->Get<RankItemController>()->SetData(player.rank, player.NickName(), std::move(record));
    }
    rankGrid->Reposition();
}

// Rows are shown from the front without gaps, so the first one's state tells whether any is
// visible. The label therefore appears only when no row does, whichever key is passed.
void GUIRank::ExplainEmptyList(const char* key) {
    lblEmpty->SetKey(key);
    lblEmpty->gameObject->SetActive(itemObjects.empty() || !itemObjects.front()->ActiveSelf());
}

}  // namespace hangars
