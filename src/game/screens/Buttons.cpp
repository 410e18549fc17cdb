/*
 * Gives screens a common click sound, a short delay before a button acts, and tests for the back
 * key.
 */
#include "game/screens/Buttons.h"

#include "engine/Component.h"
#include "engine/Input.h"
#include "game/screens/DialogUtil.h"
#include "game/services/AudioUtil.h"

namespace hangars {
namespace {

// The action is taken by value because the routine outlives the call that started it.
Routine Delayed(std::function<void()> action) {
    co_await Seconds(kButtonDelay);
    action();
}

}  // namespace

void PlayClick() { AudioUtil::GetInstance().PlayButtonClickedSound(); }

void AfterButtonDelay(Component& owner, std::function<void()> action) {
    owner.StartRoutine(Delayed(std::move(action)));
}

void ClickThen(Component& owner, std::function<void()> action) {
    PlayClick();
    AfterButtonDelay(owner, std::move(action));
}

bool BackKeyReleased() { return Input::Get().KeyReleased(Key::Escape); }

bool BackKeyDown() {
    const Input& input = Input::Get();
    // True from the first frame of the press until the key is let go.
    return input.KeyHeld(Key::Escape) || input.KeyPressed(Key::Escape);
}

bool PageBackKeyReleased() {
    const Input& input = Input::Get();
    if (!input.KeyReleased(Key::Escape) && !input.KeyReleased(Key::Backspace)) return false;
    // While text is being entered or a dialog is open, the key does not also leave the page.
    return !input.textEntryArea && !DialogUtil::GetInstance().IsDialogOpen();
}

}  // namespace hangars
