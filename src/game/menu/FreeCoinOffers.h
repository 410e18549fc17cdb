#pragma once

#include <string>
#include <string_view>

#include "engine/Required.h"
#include "rules/ServerConstants.h"

namespace hangars {

namespace ui {
class Label;
}
class DrawGroup;
class MainMenuSFSController;

// The bankrupt help and the daily award, which the shop and the free-coin panel both offer. The limits kept
// here only spare needless requests: the server decides what is granted.
class FreeCoinOffers {
    // Puts the references below on the list of the screen that offers them.
    RequiredGroup wiring_;

public:
    static constexpr const char* kBankruptHelp = rules::ServerKeys::kBankruptHelp;
    static constexpr const char* kDailyAward = rules::ServerKeys::kDailyAward;
    static constexpr const char* kLikeReward = rules::ServerKeys::kLikeReward;

    // What the server pays for that kind, as it said at the last login; 0 before one.
    static int Amount(std::string_view freeCoinType);

    void BtnBankruptClicked();
    void BtnDailyAwardClicked();

    Required<MainMenuSFSController> mainMenuSFSController{&wiring_, "mainMenuSFSController"};
    // This and the next are dimmed while their offer is closed.
    Required<DrawGroup> imgBankruptRedeemBtn{&wiring_, "imgBankruptRedeemBtn"};
    Required<DrawGroup> imgDailyAwardBtn{&wiring_, "imgDailyAwardBtn"};
    Required<ui::Label> lblDailyAwardAction{&wiring_, "lblDailyAwardAction"};
    // The amounts on offer. Each stands in a group of its own, which is hidden while the amount is unknown.
    ui::Label* lblBankruptAmount = nullptr;
    ui::Label* lblDailyAwardAmount = nullptr;
    ui::Label* lblLikeRewardAmount = nullptr;  // On the shop alone, when it has the offer.

protected:
    explicit FreeCoinOffers(Component& screen) : wiring_(&screen, "FreeCoinOffers"), screen_(screen) {}

    void RefreshButtons();
    void Request(const std::string& freeCoinType);
    // Credits a grant and tells the player. A refusal only brings the buttons up to date.
    void TakeResult(std::string_view freeCoinType, int coins, bool isSuccess);

private:
    void AddBankruptRedemption();

    Component& screen_;
    bool hasObtainedDailyAward = true;
};

}  // namespace hangars
