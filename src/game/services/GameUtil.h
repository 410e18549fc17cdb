#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "game/entity/Difficulty.h"
#include "game/services/DateText.h"
#include "game/services/ServiceEnums.h"
#include "rules/GameType.h"
#include "rules/MyColour.h"

namespace hangars {

namespace net {
class Client;
class Network;
class Object;
struct Room;
}  // namespace net
namespace platform {
struct EventParameter;
}
namespace ui {
class Label;
}

class FacebookController;
class GameBoardSFSController;
class GUIBase;
class GUIMainMenu;
class GUIShop;
class MainMenuSFSController;
class MatchRecord;
class Player;
class RoomGroup;
class SmartFoxController;

// What the scenes hand to each other, from the login to the settings of the next match, and the small
// services that every screen uses. The engine owns it, so it outlives every scene.
class GameUtil {
public:
    static constexpr const char* LANGUAGE_EN_US = "EN-US";
    static constexpr const char* LANGUAGE_ZH_HK = "ZH-HK";
    static constexpr const char* LANGUAGE_ZH_CN = "ZH-CN";
    static constexpr const char* DEFAULT_PHOTO = "avatar_grey";
    static constexpr const char* SCENE_MAIN_MENU = "MainMenu";
    static constexpr const char* SCENE_GAME = "GameBoard";
    static constexpr const char* SCENE_LUCKYSPIN = "LuckySpin";

    // Seconds that a plane takes at normal speed.
    static constexpr float TakeOffTime = 0.8F;
    static constexpr float PlaneMoveTime = 0.36F;  // For each square.
    static constexpr float FlyTime = 1.0F;
    static constexpr float JumpTime = 0.7F;
    static constexpr float FlyHomeTime = 1.3F;
    static constexpr float StackingTime = 0.2F;
    static constexpr float FollowDelayTime = 0.15F;  // Behind the plane ahead in a stack.
    // Seconds between the steps of a turn.
    static constexpr float RolledAIWithDelay = 0.5F;
    static constexpr float RolledHumanWithDelay = 0.2F;
    static constexpr float SwitchPlayerDelayTime = 1.0F;
    static constexpr float PlaneMoveEndDelay = 0.2F;

    // The answers of GetBankruptRedeemptionStatus.
    static constexpr int kBankruptHelpDue = 1;
    static constexpr int kBankruptTooManyCoins = -1;
    static constexpr int kBankruptClaimsUsedUp = -2;
    static constexpr int kBankruptClaimsPerDay = 2;

    static GameUtil& GetInstance();

    GameUtil();
    ~GameUtil();

    // The screen.
    void SetScreenData();
    float GetPositionRatio() const;  // 1 on the design screen, more on a taller one.
    bool IsTallerThaniPhone4() const;

    // Coins and records. None of these changes `me`.
    std::int64_t GetCoinsFromSave() const;
    void SaveCoins(std::int64_t coins);
    void AddCoins(std::int64_t coinsToAdd);
    std::string GetCoinsStr(std::int64_t coins, bool withUnit) const;
    // My wins, losses and draws. The label, if there is one, gets the win rate.
    std::string GetRecordsTextFromSave(ui::Label* lblWinRate) const;

    // Free coins.
    bool HasDailyAward() const;
    int GetBankruptRedeemptionStatus();

    // Who and where I am.
    std::string GetMySavedId() const;
    std::string GetOriginalPID() const;
    int MyIndex() const;
    MyColour GetMyColour() const;
    std::string GetMyPhotoId() const;
    std::string GetCountryCode();
    std::string GetCurrentLanguageCode() const;  // As the web API names it.
    bool HasInternetConnection() const;

    // The rules of the match.
    void SetTakeOffNumbers(int index);  // 1: a six; 2: a five or a six; else even. Set `difficulty` first.
    bool IsTakeOffNum(int rolledNumber) const;
    bool RolledSix(const Player& currentPlayer, int num) const;
    int GetARandomIndex(int previousIndex) const;  // A die face other than that one.
    void UpdatePlaneSpeed(const std::vector<std::shared_ptr<Player>>& seats, int speed);
    bool HasPlayerOfColour(MyColour colour) const;

    // The way to the game server: TLS with the configured certificate, unless a test or a simulation has
    // brought its own network, which must then outlive the engine.
    void UseNetwork(net::Network& network) { network_ = &network; }
    // Or hands over the TLS network, made beforehand (it reads the system's certificates, which takes a
    // while).
    void OwnNetwork(std::unique_ptr<net::Network> network);
    // A client on that network with this installation's token, not yet connected.
    std::shared_ptr<net::Client> CreateClient();
    bool IsConnected() const;  // Whether `smartFox` exists and is connected.

    // Going online and rejoining.
    void UpdateAvailableZones(const std::vector<std::string>& zonesStrArr);
    // The room to rejoin, or -1. A match stays open for 5 minutes after its last action, but the game goes
    // back to it unasked (`checkAutoRejoinOnQuitGame`) for only 30 seconds.
    int GetLastRoomID(bool checkTime, bool checkAutoRejoinOnQuitGame);
    bool IsLastActionTimeTooOld(bool checkAutoRejoinOnQuitGame) const;
    void CleanRejoinData();
    void CleanLocalSave();

    // Scenes. A finder gives null when its object is absent or switched off.
    void GoToGameBoardScene();
    void GoToMainMenuScene();
    GamePage CurrentPageType() const;  // General between two scenes.
    GUIMainMenu* GetGUIMainMenu() const;
    GUIShop* GetGUIShop() const;
    SmartFoxController* GetSmartFoxController() const;
    MainMenuSFSController* GetMainMenuSFSController() const;
    GameBoardSFSController* GetGameBoardSFSController() const;
    FacebookController* GetFacebookController() const;

    // Text.
    std::string FilterMessage(std::string_view message) const;
    void SendEmail() const;

    // Analytics. Before the service is ready the first event starts a check and is logged when that
    // succeeds, and the others are lost. An event with a list of parameters starts no check.
    void TrackEvent(std::string_view eventName);
    void TrackEvent(std::string_view eventName, std::string_view parameterName, int parameterValue);
    void TrackEvent(std::string_view eventName, std::string_view parameterName,
                    std::string_view parameterValue);
    void TrackEvent(std::string_view eventName, const std::vector<platform::EventParameter>& parameters);
    int GetRemoteConfigValue(std::string_view key, int defaultValue) const;
    std::string GetRemoteConfigValue(std::string_view key, std::string_view defaultValue) const;

    // Turns on the testing panel, the server label and early draw and resign buttons.
    bool isDeveloperVersion = false;

    // The match that is being started or played.
    GameType gameType = GameType::LocalNew;
    bool isOnline = true;
    Difficulty difficulty = Difficulty::EASY;
    std::vector<int> takeOffNums;
    bool isUnlimited6 = false;
    bool isStackMode = false;
    bool isDangerZoneEnable = false;
    std::vector<std::shared_ptr<Player>> players;
    std::shared_ptr<MatchRecord> matchRecord;
    std::shared_ptr<RoomGroup> currentRoomGroup;
    std::shared_ptr<net::Object> initGameData;  // From the menu to the board, which clears it.
    int planesFlyingCount = 0;                  // On their way home; the turn waits for the last.
    bool needUpdatePlaneSavedState = false;

    // The login.
    std::shared_ptr<net::Client> smartFox;
    std::shared_ptr<net::Room> sfsRoom;
    bool isLoggedIn = false;
    std::string myId;
    std::string myNickName;
    std::shared_ptr<Player> me;                // During an online match, my seat in it.
    std::array<int, 4> throwItemsCountList{};  // Eggs, bombs, dung, tomatoes.
    std::vector<std::shared_ptr<RoomGroup>> availableRoomGroups;
    std::string playerCountStr;
    std::string serverVersion;
    std::string countryCode;
    bool displayedDailyAwardReminder = true;
    int CheckedDays = 0;                              // Of the seven-day calendar.
    WallTime DailyRewardCheckedTime = kEarliestTime;  // This and the next are in the server's zone.
    WallTime treasureBoxLastGetTime = kEarliestTime;
    // What each free-coin offer pays, by its code, as the server said at the last login.
    std::map<std::string, int, std::less<>> freeCoinAmounts;
    // What days 1 to 7 of the daily-reward calendar pay, likewise; none from a server that does not say.
    std::optional<std::array<int, 7>> dailyRewardAmounts;

    // Navigation.
    Ref<GUIBase> currentGamePage;
    GamePage targetMainMenuScenePage = GamePage::MainMenu;  // What the menu opens when it next loads.
    bool showGate = false;                                  // The menu loads behind the gate.
    bool isRejoin = false;
    bool rejoinAfterConnectionLost = false;
    int replayOpponentID = -1;    // The server's user id of whoever asked to play again.
    bool isLastGameLocal = true;  // Then a failed connection is not worth a message.

    // The screen's shape, measured once.
    ScreenRatio screenRatio = ScreenRatio::General;
    float screenRatioVal = 1;  // Long side by short side.

    // Whether analytics is ready, and whether TrackEvent has made its one check.
    bool hasInitedFirebase = false;
    bool isFirebaseCheckedDependencies = false;

private:
    void TrackOrHold(std::string_view eventName, std::vector<platform::EventParameter> parameters);

    std::unique_ptr<net::Network> tlsNetwork_;
    net::Network* network_ = nullptr;
};

}  // namespace hangars
