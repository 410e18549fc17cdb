/*
 * Steps a spinner through its eight pictures, one every tenth of a second.
 */
#include "game/screens/Spinner.h"

#include <string>

#include "ui/Sprite.h"

namespace hangars {
namespace {

constexpr int kFrames = 8;
constexpr float kFrameSeconds = 0.1F;

}  // namespace

Routine Spin(ui::Sprite* spinner, int* frame) {
    while (true) {
        // Without this wait the endless loop would never return.
        co_await Seconds(kFrameSeconds);
        *frame = (*frame + 1) % kFrames;
        spinner->sprite = "loading_" + std::to_string(*frame);
    }
}

}  // namespace hangars
