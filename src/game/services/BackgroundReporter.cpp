/*
 * Saves the time when the game is paused and, on return, works out how long it was away if the
 * player is logged in.
 */
#include "game/services/BackgroundReporter.h"

#include "game/online/GameBoardSFSController.h"
#include "game/online/SmartFoxController.h"
#include "game/services/DateText.h"
#include "game/services/GameUtil.h"
#include "game/services/PrefsUtil.h"

namespace hangars {

void BackgroundReporter::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        PrefsUtil::SaveValue(PrefsUtil::LeaveTime, FormatPaddedTime(LocalNow()));
    } else if (GameUtil::GetInstance().isLoggedIn) {
        CheckTimePaused();
    }
}

void BackgroundReporter::CheckTimePaused() {
    const std::optional<WallTime> leftAt = ParseTime(PrefsUtil::GetString(PrefsUtil::LeaveTime));
    if (!leftAt) return;
    // Both times are local: leaving at 10:00:00 and returning at 10:01:30 gives 90.
    const auto secondsPaused = static_cast<float>(LocalNow() - *leftAt);

    const GameUtil& gameUtil = GameUtil::GetInstance();
    if (gameUtil.CurrentPageType() == GamePage::GameBoard) {
        // On the board page the connection is not told, even if there is no match controller.
        if (auto* match = gameUtil.GetGameBoardSFSController()) match->OnPausedEvent(secondsPaused);
    } else if (auto* connection = gameUtil.GetSmartFoxController()) {
        connection->OnPausedEvent(secondsPaused);
    }
}

}  // namespace hangars
