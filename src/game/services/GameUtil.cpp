/*
 * Measures the screen, holds the dice rules of a match and hands a new plane speed to the planes
 * and the save. IsTakeOffNum searches the list that SetTakeOffNumbers left, while RolledSix looks
 * at the difficulty on every call, so a change of difficulty reaches the list only when it is set
 * again.
 */
#include "game/services/GameUtil.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Service.h"
#include "game/entity/Player.h"
#include "game/match/PlaneController.h"
#include "game/services/LocalSaveUtil.h"
#include "game/services/MyCommon.h"
#include "game/services/OnlineSaveUtil.h"
#include "net/Transport.h"
#include "rules/Die.h"

namespace hangars {
namespace {

constexpr float kDesignRatio = Screen::kDesignHeight / Screen::kDesignWidth;

ScreenRatio ShapeClass(float ratio) {
    // The tests after this one run from the tallest shape down, so their order matters. 1920 by
    // 1080 is about 1.78 and gives Iphone5; 1.4 passes every test and ends as IPhone4.
    if (ratio < 1.35F) return ScreenRatio::IPad;
    if (ratio > 2.19F) return ScreenRatio::S21;
    if (ratio > 2.1F) return ScreenRatio::IPhoneX;
    if (ratio > 1.9F) return ScreenRatio::S8;
    if (ratio > 1.7F) return ScreenRatio::Iphone5;
    if (ratio > 1.49F) return ScreenRatio::General;
    return ScreenRatio::IPhone4;
}

}  // namespace

GameUtil& GameUtil::GetInstance() { return Service<GameUtil>(); }

GameUtil::GameUtil() : isDeveloperVersion(MyCommon::IsDeveloperBuild()) { SetScreenData(); }

// Defined here because destroying the owned network needs the full type, which the header only
// declares.
GameUtil::~GameUtil() = default;

void GameUtil::SetScreenData() {
    const Vec2 size = Screen::Get().Size();
    // Long side by short side, so turning the device does not change the result.
    screenRatioVal = std::max(size.x, size.y) / std::min(size.x, size.y);
    screenRatio = ShapeClass(screenRatioVal);
}

float GameUtil::GetPositionRatio() const { return screenRatioVal / kDesignRatio; }

bool GameUtil::IsTallerThaniPhone4() const { return GetPositionRatio() > 1; }

void GameUtil::SetTakeOffNumbers(int index) {
    if (index == 1) {
        takeOffNums = {6};
    } else if (index == 2) {
        takeOffNums = {5, 6};
    } else if (difficulty == Difficulty::Cheat) {
        takeOffNums = {2, 4, 6, 8, 10, 12};  // At this level the computer throws two dice.
    } else {
        takeOffNums = {2, 4, 6};
    }
}

bool GameUtil::IsTakeOffNum(int rolledNumber) const {
    return std::find(takeOffNums.begin(), takeOffNums.end(), rolledNumber) != takeOffNums.end();
}

bool GameUtil::RolledSix(const Player& currentPlayer, int num) const {
    // At this level a computer player needs the top face on both dice, 12 with six-faced ones,
    // while a human still needs it on one.
    const bool needsDoubleSix = difficulty == Difficulty::Cheat && !currentPlayer.isHuman;
    return num == (needsDoubleSix ? 2 * rules::kDieFaces : rules::kDieFaces);
}

int GameUtil::GetARandomIndex(int previousIndex) const {
    // Throws again until the face differs. A previousIndex that is no face, such as 0, accepts the
    // first throw.
    int face = previousIndex;
    while (face == previousIndex) face = Random::Get().Range(1, rules::kDieFaces + 1);
    return face;
}

void GameUtil::UpdatePlaneSpeed(const std::vector<std::shared_ptr<Player>>& seats, int speed) {
    for (const auto& seat : seats) {
        // A seat may be empty, and so may a plane's place.
        if (!seat) continue;
        for (PlaneController* plane : seat->planes) {
            if (plane) plane->UpdatePlaneSpeed(speed);
        }
    }
    // Online and local matches keep separate saves, so the speed goes to the one being played.
    if (isOnline) {
        OnlineSaveUtil::SaveValue(OnlineSaveUtil::Speed, speed);
    } else {
        LocalSaveUtil::SaveValue(LocalSaveUtil::Speed, speed);
    }
}

bool GameUtil::HasPlayerOfColour(MyColour colour) const {
    return std::any_of(players.begin(), players.end(),
                       [colour](const auto& player) { return player && player->colour == colour; });
}

void GameUtil::CleanLocalSave() {
    LocalSaveUtil::SaveValue(LocalSaveUtil::HaveSave, false);
    LocalSaveUtil::SaveValue(LocalSaveUtil::Rolled6Count, 0);
}

}  // namespace hangars
