#include "game/screens/DialogLoading.h"

#include <string>

#include "ui/Sprite.h"

namespace hangars {
namespace {

constexpr const char* kAnimation = "PlayAnim";
constexpr int kFrames = 8;
constexpr float kFrameSeconds = 0.1F;

}  // namespace

void DialogLoading::OnEnable() {
    StopRoutine(kAnimation);
    Play();
}

void DialogLoading::Play() { StartRoutine(PlayAnim(), kAnimation); }

Routine DialogLoading::PlayAnim() {
    while (true) {
        co_await Seconds(kFrameSeconds);
        curFrame = (curFrame + 1) % kFrames;
        imgLoading->sprite = "loading_" + std::to_string(curFrame);
    }
}

}  // namespace hangars
