#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Required.h"
#include "game/match/dialogs/SlidingDialog.h"
#include "rules/EndGameType.h"
#include "rules/GameType.h"

namespace hangars {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class GameBoardController;
class GameBoardSFSController;
class GameUtil;
class Player;

// The result of a match, owned by the match scene. Its local face comes up whenever a seat finishes, with the
// statistics. Its online face comes up once, settles the coins and lets two players agree on another match.
class DialogEndGame final : public SlidingDialog {
public:
    template <class T>
    using ByColour = std::array<T*, 4>;

    // Set by the scene.
    Required<GameBoardController> gameBoardController{this, "gameBoardController"};
    Required<GameBoardSFSController> gameBoardSFSController{this, "gameBoardSFSController"};
    Required<ui::Label> lblStatus{this, "lblStatus"};  // The title of either face.

    // The local face.
    Required<GameObject> panLocal{this, "panLocal"};
    Required<ui::Sprite> imgWinner{this, "imgWinner"};
    Required<ui::Sprite> Chess{this, "Chess"};  // The finisher's trophy or medal.
    Required<GameObject> btnContinue{this, "btnContinue"};
    Required<GameObject> btnEndLocalGame{this, "btnEndLocalGame"};

    // The online face.
    Required<GameObject> panOnline{this, "panOnline"};
    ByColour<GameObject> imgPlayerArr{};  // A seat's whole card.
    ByColour<GameObject> HighLightList{};
    ByColour<ui::Label> lblPlayerNameArr{};
    ByColour<ui::Label> lblCoinChangeListSimple{};
    ByColour<ui::Label> lblPageStatusList{};
    ByColour<ui::Sprite> imgPlayAgainList{};
    ByColour<ui::Label> lblPlayAgainList{};
    Required<ui::Sprite> imgResult{this, "imgResult"};
    Required<ui::Label> lblReason{this, "lblReason"};
    Required<ui::Label> lblBetBaseSimple{this, "lblBetBaseSimple"};
    Required<ui::Label> lblBetRatioSimple{this, "lblBetRatioSimple"};
    Required<ui::Label> lblBetCommission{this, "lblBetCommission"};
    Required<ui::Label> lblMyResultCoinsSimple{this, "lblMyResultCoinsSimple"};
    Required<GameObject> btnPlayAgain{this, "btnPlayAgain"};  // Carries a DrawGroup.
    Required<GameObject> btnEndOnlineGame{this, "btnEndOnlineGame"};

    void Awake() override;
    void OnEnable() override;
    // Call it before ShowDialog.
    void SetData(EndGameType _endGameType, bool _isGameFinished);

    // The local face, and the way to the menu.
    void BtnContinueClicked();
    void BtnLocalEndGameClicked();
    void OnInterstitialClosed();

    // The online face.
    void BtnEndOnlineGameClicked();
    void BtnPlayAgainClicked();
    void OnMyWishRelayed() { isMyWishRelayed_ = true; }
    void OnWantToPlayAgainMsgReceived(int playerServerId, int senderIndex);
    void OnExitPlayAgainReceived(int senderIndex);
    // The server has answered a purchase of mine that the end may have overtaken.
    void OnPurchaseAnswered();

private:
    // The local face, and the way to the menu.
    void DisplayLocalGameData();
    void Answer(std::function<void()> action);
    void CheckNeedShowRateNowDialog(int winCount);
    void LeaveForMenu();
    void ShowRateNowDialog();
    void GoToMainMenu();

    // The online result.
    void DisplayOnlineGameData();
    void CalcualteCoinChanges(int coinsBase, int betRatio);
    void SetPlayerCoinChangeLabel(const Player& player, std::int64_t change);
    int UnansweredPrice() const;
    void ShowMyBalance();
    void ChangePlayersGameStatus();
    void SetHighLightForLocalPlayer();
    bool MayPlayAgain() const;
    void ShowMyResult();

    // Playing again.
    Routine LeaveRoomLater();
    void LeaveRoom();
    void ExitOnlineGame();
    void WishToPlayAgain();
    void PlayAgainAs(GameType role);
    void MarkSeat(int seatIndex, std::string textKey);
    void RefreshPlayAgainButton(bool toEnable);

    GameUtil* gameUtil = nullptr;
    bool isOnline = false;
    bool isGameFinished = false;
    EndGameType endGameType = EndGameType::Normal;
    bool needShowRateNowDialog = false;
    bool isAnswered_ = false;  // The dialog is on its way out, and takes no more presses.

    bool isSettled_ = false;
    bool hasLeftRoom = false;
    bool canPlayAgain = false;
    bool iClickedPlayAgain = false;
    bool isMyWishRelayed_ = false;
    bool opponentClickedPlayAgain = false;
    bool hasOpponentLeft = false;
};

}  // namespace hangars
