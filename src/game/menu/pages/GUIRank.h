/*
 * Declares a page whose three tabs share one grid, one pool of rows and one fetch at a time. The
 * tab handlers all go through TabClicked, and the private routines fill players first and the rows
 * after.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Required.h"
#include "engine/Scene.h"
#include "game/screens/GUIBase.h"
#include "game/screens/SpinnerLoan.h"

namespace hangars {

namespace platform {
class Json;
}
namespace ui {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace ui
class GUIMainMenu;
class Player;

enum class GUIRankPage { Coin = 0, Today = 1, Total = 2 };

// The rankings by coins, by today's results and by all results, fetched from the web API whenever a tab is
// shown. The menu scene owns it.
class GUIRank : public GUIBase {
public:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void BtnOkClicked();
    void OnCoinClicked() { TabClicked(GUIRankPage::Coin); }
    void OnTodayClicked() { TabClicked(GUIRankPage::Today); }
    void OnTotalClicked() { TabClicked(GUIRankPage::Total); }

    // Fetches the current tab again without hiding its rows, unlike a change of tab.
    void OnPageUpdate() { refreshRankList(); }
    static const char* GetRankTypeByPage(GUIRankPage page);

    Required<GUIMainMenu> guiMainMenu{this, "guiMainMenu"};
    Required<DialogLoading> dialogLoading{this, "dialogLoading"};
    Required<ui::Label> lblMyRank{this, "lblMyRank"};
    Required<ui::Label> lblUpdateFrequency{this, "lblUpdateFrequency"};
    Required<ui::Label> lblEmpty{this, "lblEmpty"};  // Says why a list has no rows.

    Required<ui::Sprite> btnCoin{this, "btnCoin"};
    Required<ui::Sprite> btnToday{this, "btnToday"};
    Required<ui::Sprite> btnTotal{this, "btnTotal"};
    Required<ui::Label> lblBtnCoin{this, "lblBtnCoin"};
    Required<ui::Label> lblBtnToday{this, "lblBtnToday"};
    Required<ui::Label> lblBtnTotal{this, "lblBtnTotal"};
    Required<ui::ScrollView> uiScrollView_Coin{this, "uiScrollView_Coin"};
    Required<ui::ScrollView> uiScrollView_Today{this, "uiScrollView_Today"};
    Required<ui::ScrollView> uiScrollView_Total{this, "uiScrollView_Total"};
    // The fetch reads it to build its request and again to fill the rows, so it may change only
    // together with a new fetch, as in refreshPage.
    GUIRankPage curGUIRankPage = GUIRankPage::Coin;

    // Its instances need a RankItemController, which CreateList looks up on each row it fills.
    Template itemRankPrefab;
    Required<ui::Grid> rankGrid{this, "rankGrid"};  // Moves into the list that is shown.

private:
    void TabClicked(GUIRankPage page);
    void refreshPage(GUIRankPage page);
    void refreshRankList();
    Routine GetRankInfo();
    Routine GetRankingList();
    void ShowMyRank(const platform::Json& reply, std::int64_t coins);
    void CreateList();
    void ExplainEmptyList(const char* key);

    // The last reply in order of rank, emptied when the list is refreshed.
    std::vector<std::shared_ptr<Player>> players;
    // Row i shows players[i]. Rows beyond the end of the list are inactive and kept for later.
    std::vector<GameObject*> itemObjects;
    // Read from the save at each visit. While it is empty, nothing is requested.
    std::string userId;
    SpinnerLoan spinner_;
};

}  // namespace hangars
