// The result of an online match and its coins. The server stores the same settlement.
#include <fmt/core.h>

#include "game/entity/Player.h"
#include "game/entity/RoomGroup.h"
#include "game/match/GameBoardController.h"
#include "game/match/dialogs/DialogEndGame.h"
#include "game/match/effects/ThrowItemController.h"
#include "game/online/GameBoardSFSController.h"
#include "game/online/PlayerInfoController.h"
#include "game/services/GameUtil.h"
#include "game/services/NumberText.h"
#include "game/services/PrefsUtil.h"
#include "rules/Settlement.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

constexpr Colour kGainColour = Colour::Hex(0x1F8552);
constexpr Colour kLossColour = Colour::Hex(0xD1383D);

// By E_PlayerState.
constexpr std::array<const char*, 5> kStateKeys = {"Playing", "Left", "Kicked", "Lost", "Won"};

// How the match went for this device's player.
struct Verdict {
    const char* status;
    const char* titleKey;
    const char* picture;
    const char* counterTag;
    // A pointer to member, so that ShowMyResult reads the right counter of the player without a
    // branch for each outcome.
    int Player::*counter;
    const char* reasonSuffix;  // Whose doing an early end was.
};
constexpr Verdict kWin{"Win", "you_win", "trophy", PrefsUtil::WinCount, &Player::winCount, "_opp"};
constexpr Verdict kLose{"Lose", "you_lose", "result_lose", PrefsUtil::LoseCount, &Player::loseCount, "_me"};
constexpr Verdict kDraw{"Draw", "you_draw", "result_draw", PrefsUtil::DrawCount, &Player::drawCount, ""};

// Builds the key from the kind of ending and the verdict's suffix: Resign with kLose gives
// "resigned_me", with kWin "resigned_opp". Any other ending gives an empty string, on which
// ShowMyResult leaves lblReason as it is.
std::string ReasonKey(EndGameType type, const Verdict& verdict) {
    const std::string suffix = verdict.reasonSuffix;
    if (type == EndGameType::NoMovement) return "no_move" + suffix;
    if (type == EndGameType::Disconnected) return "disconnected" + suffix;
    if (type == EndGameType::Resign) return "resigned" + suffix;
    return {};
}

template <class T>
std::string Captioned(std::string_view key, const T& value) {
    return fmt::format("{}: {}", ui::Localize(key), value);
}

}  // namespace

// The order matters: CalcualteCoinChanges moves the seats' coins, and MayPlayAgain then judges the
// balances after the match. Without a room group the base is 0 and MayPlayAgain answers false.
void DialogEndGame::DisplayOnlineGameData() {
    const RoomGroup* group = gameUtil->currentRoomGroup.get();
    const int coinsBase = group ? group->coinsBase : 0;
    const int betRatio = gameBoardSFSController->betRatio;
    lblBetBaseSimple->SetText(Captioned("bet_base", FormatThousands(coinsBase)));
    lblBetRatioSimple->SetText(Captioned("bet_ratio", betRatio));
    for (const auto& seat : gameBoardController->players) {
        // Labels and pictures are indexed by colour, not by the seat's place in players.
        const int slot = static_cast<int>(seat->colour);
        imgPlayerArr[slot]->SetActive(true);
        lblPlayerNameArr[slot]->SetText(seat->NickName());
    }
    CalcualteCoinChanges(coinsBase, betRatio);
    ChangePlayersGameStatus();
    SetHighLightForLocalPlayer();

    canPlayAgain = MayPlayAgain();
    btnPlayAgain->SetActive(canPlayAgain);
    if (!canPlayAgain) btnEndOnlineGame->localPosition.x = 0;
    ShowMyResult();
}

// Adds the changes to seat->coins in place, so a second call for the same match would apply them
// twice.
void DialogEndGame::CalcualteCoinChanges(int coinsBase, int betRatio) {
    const GameBoardController::Seats& seats = gameBoardController->players;
    // A purchase still unanswered was made after the server settled, or was refused: it settled on the
    // balance before it. The price stays taken off until the answer comes.
    const int unpaid = UnansweredPrice();
    const auto isMine = [this](const Player& seat) { return gameUtil->me && seat.id == gameUtil->me->id; };
    std::vector<rules::SettlementSeat> stakes;
    for (const auto& seat : seats) {
        stakes.push_back({.coins = seat->coins + (isMine(*seat) ? unpaid : 0), .isWinner = seat->rank == 1});
    }
    const bool isDraw = endGameType == EndGameType::Draw;
    const rules::Settlement settlement =
        isDraw ? rules::SettleDraw(stakes, coinsBase) : rules::SettleWin(stakes, coinsBase, betRatio);
    // When I resign from a table of four, nothing is decided yet for the others.
    const bool isDecided =
        isDraw || std::any_of(stakes.begin(), stakes.end(), [](const auto& stake) { return stake.isWinner; });
    // A draw has no charge to show, and without a seat of rank 1 the charge is still open, so both
    // show a dash.
    lblBetCommission->SetText(
        Captioned("bet_charge", isDecided && !isDraw ? FormatThousands(settlement.charge) : "-"));

    // The changes are matched to the seats by index, which holds because stakes was filled in the
    // order of seats.
    for (std::size_t i = 0; i < seats.size(); ++i) {
        Player& seat = *seats[i];
        const rules::CoinChange& change = settlement.changes[i];
        seat.coins += change.amount;
        // While the match is undecided, the other seats' labels stay unfilled; my own change is
        // shown in either case.
        if (isMine(seat) || isDecided) SetPlayerCoinChangeLabel(seat, change.amount);
        if (!isMine(seat)) continue;

        if (change.isBankrupt) gameUtil->TrackEvent("Online_End_Bankrupt");
        // ShowMyBalance reads me->coins, so the settled amount has to be copied there first.
        gameUtil->me->coins = seat.coins;
        ShowMyBalance();
    }
}

void DialogEndGame::OnPurchaseAnswered() {
    // ShowMyBalance also saves what it shows, so it must not run before the settlement has been
    // made.
    if (isOnline && isSettled_ && gameUtil->me) ShowMyBalance();
}

int DialogEndGame::UnansweredPrice() const {
    return gameBoardSFSController->playerInfoController->throwItemController->UnansweredPrice();
}

// What the answer to a purchase still unanswered is bound to leave: the server, which has settled first,
// takes the price if what is left can pay it, and refuses the purchase otherwise.
void DialogEndGame::ShowMyBalance() {
    const std::int64_t coins = gameUtil->me->coins;
    // A negative amount means that the price cannot be paid, so it is given back. From 800 coins
    // with 200 unanswered, a loss of 900 leaves -100, which becomes 100. A loss of 300 leaves 500,
    // and the price stays taken off.
    const std::int64_t balance = coins < 0 ? coins + UnansweredPrice() : coins;
    gameUtil->SaveCoins(balance);
    lblMyResultCoinsSimple->SetText(gameUtil->GetCoinsStr(balance, /*withUnit=*/true));
}

void DialogEndGame::SetPlayerCoinChangeLabel(const Player& player, std::int64_t change) {
    ui::Label& label = *lblCoinChangeListSimple[static_cast<int>(player.colour)];
    label.SetText(FormatChange(change));
    // A change of zero takes the gain colour.
    label.colour = change < 0 ? kLossColour : kGainColour;
}

void DialogEndGame::ChangePlayersGameStatus() {
    if (!gameUtil->currentRoomGroup || gameUtil->currentRoomGroup->playerRequired != 4) return;
    for (const auto& seat : gameBoardController->players) {
        const auto state = static_cast<std::size_t>(seat->PlayerGameState);
        // A state outside the table leaves the label as it was instead of reading past the end.
        if (state < kStateKeys.size())
            lblPageStatusList[static_cast<int>(seat->colour)]->SetKey(kStateKeys[state]);
    }
}

void DialogEndGame::SetHighLightForLocalPlayer() {
    for (int slot = 0; slot < std::ssize(HighLightList); ++slot) {
        // Each slot is switched either on or off, so a highlight left from before goes out as
        // well.
        HighLightList[slot]->SetActive(slot == static_cast<int>(gameUtil->GetMyColour()));
    }
}

bool DialogEndGame::MayPlayAgain() const {
    const GameBoardController::Seats& seats = gameBoardController->players;
    const RoomGroup* group = gameUtil->currentRoomGroup.get();
    // Another round is for at most two seats, and not after a lost connection.
    if (!group || seats.size() > 2 || endGameType == EndGameType::Disconnected) return false;
    return std::all_of(seats.begin(), seats.end(), [group](const auto& seat) {
        // A requirement of zero or less admits everyone. With 500 required, settled balances of
        // 700 and 450 answer false, as both seats have to afford it.
        return group->coinsRequired <= 0 || seat->coins >= group->coinsRequired;
    });
}

void DialogEndGame::ShowMyResult() {
    const Player* me = gameUtil->me.get();
    // A draw goes before rank, and a missing local player counts as a loss. The reference binds to
    // one of the three constants themselves, which the address comparison with kWin below relies
    // on.
    const Verdict& verdict = endGameType == EndGameType::Draw ? kDraw : me && me->rank == 1 ? kWin : kLose;
    lblStatus->SetKey(verdict.titleKey);
    imgResult->sprite = verdict.picture;
    if (const std::string reason = ReasonKey(endGameType, verdict); !reason.empty())
        lblReason->SetKey(reason);

    if (me) {
        // The new count is saved but not written back to the player here.
        const int count = me->*verdict.counter + 1;
        PrefsUtil::SaveValue(verdict.counterTag, count);
        if (&verdict == &kWin) CheckNeedShowRateNowDialog(count);
    }
    gameUtil->TrackEvent("Online_Game_End", "status", verdict.status);
}

}  // namespace hangars
