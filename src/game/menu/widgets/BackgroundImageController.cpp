/*
 * Sets the background's height once at the start, by the screen's ratio class. Classes that aren't
 * in the table keep the height from the scene.
 */
#include "game/menu/widgets/BackgroundImageController.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/Screen.h"
#include "game/services/GameUtil.h"
#include "ui/Widget.h"

namespace hangars {
namespace {

constexpr std::array<std::pair<ScreenRatio, float>, 3> kHeights{{
    {ScreenRatio::Iphone5, 1360},
    {ScreenRatio::IPhoneX, 1420},
    {ScreenRatio::S21, 1470},
}};

}  // namespace

void BackgroundImageController::Start() {
    for (const auto& [ratio, height] : kHeights) {
        // An Iphone5 screen 1300 units high gets 1360, while an S21 screen 1600 high gets 1600.
        if (ratio != GameUtil::GetInstance().screenRatio) continue;
        // The tallest class has no upper limit.
        imgBackground->size.y = std::max(height, Screen::Get().DesignSize().y);
    }
}

}  // namespace hangars
