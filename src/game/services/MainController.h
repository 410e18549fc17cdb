#pragma once

#include "engine/draw/Fonts.h"
#include "game/services/BackgroundReporter.h"
#include "platform/analytics/Analytics.h"

namespace hangars {

class GameUtil;

// The start-up sequence, which runs with every load of the menu scene, and what is done on quitting. The
// menu scene owns it.
class MainController : public BackgroundReporter {
public:
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

    // Gives Chinese characters the forms of the interface language. Call it after a change of language.
    void InitDynamicFont();

    HanStyle Font_ZH_HK = HanStyle::Traditional;
    HanStyle Font_ZH_CN = HanStyle::Simplified;
    platform::DependencyStatus firebaseDependencyStatus = platform::DependencyStatus::UnavailableOther;

private:
    void UpdateGameStartedTimes();
    Routine InitializeThings();

    void InitFirebase();
    static void InitializeFirebaseRemoteConfig();
    static void FetchRemoteConfigAsync();
    static void FetchComplete(platform::TaskOutcome outcome);

    GameUtil* gameUtil = nullptr;
};

}  // namespace hangars
