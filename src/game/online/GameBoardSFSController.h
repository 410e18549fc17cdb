#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Required.h"
#include "game/online/LastMessage.h"
#include "game/online/MyAction.h"
#include "game/online/OnlineEnums.h"
#include "game/services/DateText.h"
#include "net/Event.h"
#include "rules/EndGameType.h"
#include "rules/MyColour.h"
#include "rules/ThrowItemType.h"

namespace hangars {

namespace net {
class Client;
}
namespace rules {
struct SeatState;
}
namespace ui {
class Label;
}

class DialogBottomMessage;
class DialogChat;
class DialogMessage2;
class DialogNetworkDelay;
class DialogWrongMessage;
class GameBoardController;
class GameUtil;
class GUIGate;
class LoadingCircle;
struct Notice;
class PlaneController;
class Player;
class PlayerInfoController;

// Drives an online match. It reports this device's rolls and moves, and plays the actions that the server
// relays, its own among them, on the match screen one at a time. Each completed action is saved, so that a
// device which falls out of step can go through the menu, rejoin and replay what it missed. The match scene
// owns it, on an object named "GameBoardSFSController"; in a local game it does nothing.
//
// Each group of operations below has a source file of its own.
class GameBoardSFSController final : public Component {
public:
    using Seats = std::vector<std::shared_ptr<Player>>;

    // Set by the scene.
    Required<GameBoardController> gameBoardController{this, "gameBoardController"};
    Required<PlayerInfoController> playerInfoController{this, "playerInfoController"};
    Required<GUIGate> guiGate{this, "guiGate"};
    Required<DialogMessage2> dialogMessage{this, "dialogMessage"};
    DialogMessage2* dialogTopMessage = nullptr;
    DialogChat* dialogChat = nullptr;  // Online alone, where the chat panel is built.
    Required<DialogBottomMessage> dialogBottomMessage{this, "dialogBottomMessage"};
    Required<DialogWrongMessage> dialogWrongMessage{this, "dialogWrongMessage"};
    Required<DialogNetworkDelay> dialogNetworkDelay{this, "dialogNetworkDelay"};
    Required<LoadingCircle> loadingCircle{this, "loadingCircle"};
    Required<GameObject> gameBoardGO{this, "gameBoardGO"};
    Required<ui::Label> lblBetRatio{this, "lblBetRatio"};
    float waitDiceTime = 5.4F;
    float waitMoveTime = 5.4F;
    bool isChatOn = true;

    // How far the match has come.
    bool isRejoin = false;  // Until the missed actions have been replayed.
    int actionID = -1;      // Of the last completed action.
    std::vector<MyAction> actionQueue;
    int betRatio = 1;
    CountDownType countDownType = CountDownType::None;
    float timeLeft = 0;
    int drawRequestTimesRemain = 3;
    bool isAutoPlaying = false;  // Keeps the auto-play marks up.

    // Starting and leaving.
    void Awake() override;
    void Start() override;
    void RefreshSmartFoxReference();
    void OnExtensionResponse(const net::Event& evt);
    void LeaveRoom();

    // Playing relayed actions. The match screen calls AddAction whenever it has completed one.
    void AddAction();
    void PlayMissingActions();
    void UpdateRoundCount();
    void HideAutoPlayMark(const Player& player);
    std::string GetBetRatioString() const;

    // The seat of a third six keeps the turn, and its planes are home.
    void MoveAfterPenalty();

    // Ending. A four-player match is over as soon as one seat has finished.
    void OnFirstFinisher(Player& winner);

    // Reporting.
    void TellServerRolled(const Player& player, int rolledNumber, bool switchPlayer, bool rolled3Six,
                          bool isCountDownEnded, bool isHelpToPlay);
    void TellServerPlaneSelected(const PlaneController& planeController, int playerIndex, int rolledNumber,
                                 bool gotRollBonus, bool isCountDownEnded);
    void TellServerGameEnded(const Seats& finishedPlayers);
    void TellServerToResign();

    // Countdowns.
    void Update() override;
    void OnPausedEvent(float secondsPaused);
    void StartWaitingStartCountDown();
    void FinishWaitToStartCountDown() { countDownType = CountDownType::None; }
    void StartWaitingRollDiceCountDown();
    void EndWaitingRolDiceCountDown() { countDownType = CountDownType::None; }
    void StartWaitingPlaneSelectionCountDown(int serverTimePassed);
    void EndWaitingPlaneSelectionCountDown() { countDownType = CountDownType::None; }
    void ResetTimers();
    void CancelTellServerAliveCountdown() { tellServerAliveCountDown = kKeepAliveSeconds; }

    // Watching the connection.
    void OnConnectionResume(const net::Event& evt);
    void OnConnectionLost(const std::string& reason);
    void RejoinWithDisconnection();

    // Draws, chat, thrown items and playing again.
    void BtnDrawClicked();
    void ReplyDrawRequest(bool isAccept);
    void BtnResignClicked();
    void BtnMuteClicked();
    void ShowEmotion(MyColour colour, const std::string& emotionName);
    void SendEmotion(const std::string& emotion);
    void ShowSentence(MyColour colour, const std::string& sentence, bool isDefinedMessage);
    void SendDefinedSentence(const std::string& sentenceId);
    void SendPlayerInputMessage(MyColour colour, const std::string& message);
    void TellServerThrowItem(ThrowItemType itemType, bool isTargetRightSide, int targetPlayerIndex);
    void TellServerBuyThrowItem(int itemType);
    void TellOpponentIWantToPlayAgain();
    void TellOpponentIHaveLeftRoom();
    void OnModeratorMessage(const net::Event& evt);
    void OnInvitation(const net::Event& evt);
    // Hooks for an auto-play button, with no effect.
    void BtnAutoPlayClicked() {}
    void SetAutoPlayStatus(bool /*isOn*/) {}

private:
    // A match that is being left takes no more notice of the server.
    enum class Stage { Playing, Leaving, ResultShown };

    static constexpr float kKeepAliveSeconds = 60;
    static constexpr int kRoundsBeforeButtons = 10;
    static constexpr const char* kReplayRoutine = "PlayMissingActionsLater";
    static constexpr const char* kPingRoutine = "PingServer";

    // Starting and leaving.
    void HandleInitGame(const net::Object& initGameData);
    static Seats ReadSeats(const net::Object& initGameData);
    bool SeatPlayers(Seats seats);  // False when they cannot make a match with me in it.
    void StartGameOnline();
    void RotateBoard();
    void ShowSeatPanels();
    int GetOppositeSidePlayer(int playerIndex) const;
    void RequestStartGame();
    void OnStartGame(const net::Object& params);
    void TellServerICanStartGame();
    void OnCanStartGame(const net::Object& params);
    void OnPlayerLeftBeforeStart(const net::Object& params);
    void PlayerLeftBeforeStartGame();
    void QuitGameOnPlayerLeftBeforeStart();
    void FailToStartGame();
    void QuitWithMessage(std::string messageKey);
    void ShowBox(const Notice& notice);
    void StopPlaying(Stage next);
    Routine GoToMainMenuBehindGate();
    bool IsFourPlayer() const;
    bool IsRatioZone() const;
    Player* SeatAt(int index) const;  // Null outside the seat list.

    // Receiving and playing relayed actions.
    void OnActionRelay(const net::Object& params);
    bool AcceptRelay(const net::Object& params);
    int CheckValidMessage(const net::Object& params);
    bool IsRightActionStr(std::string_view action) const;
    bool IsSentByMe(std::string_view action) const;
    bool IsBeingPlayed(int relayId) const;  // Or waiting in the queue.
    bool IsBoardBusy() const;
    void NoteWhoRolled(const net::Object& params);
    void AddToActionQueue(MyAction action, bool isInRejoinProcess);
    Routine PlayMissingActionsLater();
    void PlayAction(const MyAction& action);
    // Each of these is false for an action that cannot be played.
    bool PlayRolled(const MyAction& action);
    void LetRollerMove(int serverTimePassed);
    bool PlayPlaneSelection(const MyAction& action);
    bool PlayGameEnded(const MyAction& action);
    bool PlayResigned(const MyAction& action);
    bool PlayResigned4X(const MyAction& action);
    Routine SwitchPlayerWithDelay(int playerIndex);
    void OnHelpToPlay(const net::Object& params);
    void OnStateChange(const net::Object& params);

    // Ending.
    void DeclareWinner(int winnerIndex);
    void SetPlayerStates(const std::vector<rules::SeatState>& states);
    void ShowSeatAsGone(const Player& player);
    void EndGame(EndGameType type, bool isGameFinished = true);

    // Reporting.
    void SendToServer(std::string_view command, net::Object parameters = {});
    void SendToMatch(std::string_view code, net::Object parameters = {});
    void Report(std::string_view code, const std::string& action, net::Object parameters, bool isMine);
    int CountBet(int rolledNumber);

    // Countdowns.
    void StartTurnCountDown(CountDownType type, float allowance, int serverTimePassed);
    void OnTurnCountDownEnded();
    void UpdateWaitingCountDownBar();
    void TellServerThatImAlive();

    // Watching the connection.
    void StartWaitServerFeedback(bool checkIfNeedResend);
    void WaitForHelpedTurn();
    void ResendMessage();
    void FailedToReceiveServerFeedbackOnTime();
    void AfterReceivingServerFeedback();
    void AfterReceivingOpponentMsg();
    Routine PingServer(bool isFirstPing);
    void OnGetUserCountResponse(const net::Object& params);
    void AskWhereMatchStands();
    void AfterUnplayableAction();
    void OnMatchStanding(const net::Object& reply);
    void CheckServerPingFeedback1();
    void CheckServerPingFeedback2();
    bool MayReportDelay() const;
    bool IsNetworkDelayShown() const;
    void ShowNetworkDelay();
    void HideWaitingSigns();
    void AskToReconnectOnConnectionLost();
    Routine WrongMessage();
    Routine DisconnectAndRejoin();
    void RejoinNow();

    // Rejoining.
    void SaveDataForRejoinOnStartGame();
    void SaveCurrentRoomGroupData();
    void SavePlayerCoins();
    void SavePlayerStates();
    void RejoinGame();
    void RestoreRoomGroupData();
    void GetRejoinData(int lastActionID);
    void HandleGetRejoinData(const net::Object& reply);
    bool RestoreBoardFromSave();
    static Seats LoadSeats();
    void RestoreCounters();
    void RestoreRolledData();
    void RejoinNoMissRound(const net::Object& reply);
    void CheckDuplicatedActionDuringRejoin();
    void AddActionsDuringRejoin();
    void EndRejoin();
    void GameEndedOnRejoin();

    // Draws, chat, thrown items and playing again.
    void SendAsMySeat(std::string_view code, net::Object parameters = {});
    void SendChat(std::string_view code, std::string_view key, const std::string& text);
    static int GetSenderIndex(const net::Object& parameters);
    bool IAmSender(const net::Object& parameters) const;
    Player* OtherSender(const net::Object& parameters) const;  // Null for me and for nobody.
    void SendDrawRequest();
    void OnDrawRequest(const net::Object& params);
    void OnDrawReply(const net::Object& params);
    void OnEmotion(const net::Object& params);
    void OnDefinedSentence(const net::Object& params);
    void OnSentence(const net::Object& params);
    void OnThrowItem(const net::Object& params);
    void OnBuyThrowItem(const net::Object& params);
    void OnPlayAgainMessage(const net::Event& evt);

    GameUtil* gameUtil = nullptr;
    std::shared_ptr<net::Client> smartFox;
    bool isOnline = false;
    Stage stage_ = Stage::Playing;

    // Actions.
    std::vector<MyAction> actionQueueDuringGettingRejoinData;
    std::string lastAction;        // Being played, or else the last one completed.
    std::string requestActionStr;  // My report that awaits its echo.
    LastMessage lastMessage;
    bool isPlayingAction_ = false;
    int playingRelayId_ = -1;
    bool isAutoMoveOnCountdownEnded = false;
    int roundRemainToShowDrawResignButtons = kRoundsBeforeButtons;
    int targetBetRatio = 1;  // Becomes the bet ratio when the roll that set it is complete.
    bool hasRatioCounted = false;

    // Time.
    WallTime gameStartTime = 0;
    int lastToRollDiceServerTime = -1;  // Of the action that started this turn.
    float tellServerAliveCountDown = kKeepAliveSeconds;

    // The connection.
    bool isWaitingServerFeedback = false;
    bool hasReceivedPingFeedback = false;
    bool hasPingSent = false;
    // The action id that the last question of where the match stands went with, while what the server
    // answered may still be played out.
    static constexpr int kNotAsked = -2;
    static constexpr int kNoActionYet = -1;
    int standingAskedAt_ = kNotAsked;
    int answersBeforeTheStart_ = 0;  // Answers that the match has not begun.
    // The action id at which this board last played for a seat that is away.
    int helpedAt_ = kNotAsked;

    // Side messages.
    bool isWaitingDrawReply = false;
    std::vector<net::Event> earlyPlayAgainMessages_;  // From an opponent who saw the result first.
};

}  // namespace hangars
