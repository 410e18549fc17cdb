/*
 * Sets the frame rate and keeps the screen awake, counts the start, and then runs a timed routine
 * that brings up fonts, analytics, the update check and adverts one after another. Quitting drops
 * the server connection and lets the screen sleep again.
 */
#include "game/services/MainController.h"

#include <algorithm>

#include "engine/Screen.h"
#include "game/services/APIUtil.h"
#include "game/services/AdsExitUtil.h"
#include "game/services/AdsUtil.h"
#include "game/services/GameUtil.h"
#include "game/services/PrefsUtil.h"
#include "net/Client.h"
#include "platform/Platform.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

constexpr int kFrameRate = 60;
constexpr int kMostStartsCounted = 99'999;

// The start-up work is spread out so that the menu comes up smoothly. Each wait follows the one before.
constexpr float kUpdateCheckDelay = 1;
constexpr float kInterstitialDelay = 5;
constexpr float kExitAdDelay = 10;

}  // namespace

void MainController::Awake() {
    Screen::Get().targetFrameRate = kFrameRate;
    platform::Platform::Get().device->KeepScreenAwake(true);
}

void MainController::Start() {
    gameUtil = &GameUtil::GetInstance();
    UpdateGameStartedTimes();
    StartRoutine(InitializeThings());
}

void MainController::UpdateGameStartedTimes() {
    // Capping the old count at 99,998 keeps the new one at 99,999 at most, however often the game
    // is started.
    const int before = std::min(PrefsUtil::GetInt(PrefsUtil::StartedTimes, 0), kMostStartsCounted - 1);
    PrefsUtil::SaveValue(PrefsUtil::StartedTimes, before + 1);
}

// The waits add up: the update check starts about 1 second in, the interstitial at 6 and the exit
// advert at 16.
Routine MainController::InitializeThings() {
    InitDynamicFont();
    InitFirebase();

    co_await Seconds(kUpdateCheckDelay);
    StartRoutine(APIUtil::GetInstance().CheckUpdate());

    co_await Seconds(kInterstitialDelay);
    AdsUtil::GetInstance().CacheInterstitial();

    co_await Seconds(kExitAdDelay);
    // The flag is read only after the last wait, so a change made during the first 16 seconds
    // still counts.
    if (AdsUtil::GetInstance().displayAds) AdsExitUtil::GetInstance().InitAds();
}

void MainController::InitDynamicFont() {
    ui::Localization& localization = ui::Localization::Get();
    const std::string& language = localization.Language();
    // English counts as traditional too, so Chinese characters shown in the English interface take
    // those forms.
    const bool isTraditional = language == GameUtil::LANGUAGE_EN_US || language == GameUtil::LANGUAGE_ZH_HK;
    localization.hanStyle = isTraditional ? Font_ZH_HK : Font_ZH_CN;
}

void MainController::OnApplicationQuit() {
    // The pointer is still null if the application quits before Start.
    if (gameUtil && gameUtil->IsConnected()) gameUtil->smartFox->Disconnect();
    platform::Platform::Get().device->KeepScreenAwake(false);
}

}  // namespace hangars
