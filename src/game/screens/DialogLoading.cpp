/*
 * Starts the spinner whenever the dialog is switched on, first stopping the routine of that name;
 * curFrame carries the picture over.
 */
#include "game/screens/DialogLoading.h"

#include "game/screens/Spinner.h"

namespace hangars {
namespace {

constexpr const char* kAnimation = "PlayAnim";

}  // namespace

void DialogLoading::OnEnable() {
    StopRoutine(kAnimation);
    Play();
}

void DialogLoading::Play() { StartRoutine(PlayAnim(), kAnimation); }

Routine DialogLoading::PlayAnim() { return Spin(imgLoading, &curFrame); }

}  // namespace hangars
