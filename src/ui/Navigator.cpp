/*
 * Moves a selection among buttons with the keyboard and shows it through their hover look. Update
 * reads the keys, Move picks a button by score, and Select makes the change, so hover state and
 * event stay in step.
 */
#include "ui/Navigator.h"

#include "engine/GameObject.h"
#include "engine/Input.h"

namespace hangars::ui {
namespace {

constexpr std::pair<Key, Vec2> kArrows[] = {
    {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, 1}}, {Key::Down, {0, -1}}};

bool IsReachable(const Button& button) {
    return button.IsActiveAndEnabled() && button.IsInteractable() &&
           button.navigation != Button::Navigation::None;
}

}  // namespace

void Navigator::Select(Button* button) {
    if (button == selected_.Get()) return;
    if (selected_) selected_->OnHover(false);
    selected_ = button;
    if (selected_) selected_->OnHover(true);
    selectionChanged.Raise();
}

void Navigator::Update() {
    const Input& input = Input::Get();
    // While a text is being entered, arrows and Enter are left to it.
    if (input.textEntryArea) return;
    for (const auto& [key, direction] : kArrows) {
        if (input.KeyPressed(key)) Move(direction);
    }
    if (input.KeyPressed(Key::Enter) && selected_ && selected_->IsActiveAndEnabled()) selected_->OnClick();
}

void Navigator::Move(Vec2 direction) {
    Button* best = nullptr;
    float bestScore = 0;
    for (Button* button : gameObject->GetAllInChildren<Button>()) {
        if (!IsReachable(*button)) continue;
        // With nothing selected, the first reachable button is taken, whatever the arrow.
        if (!selected_) return Select(button);
        // Near is better than far, and straight ahead better than off to the side.
        const Vec2 way(button->gameObject->Position() - selected_->gameObject->Position());
        // A button 100 straight ahead scores 0.01, and one that is also 100 aside 0.005. The
        // selected button has 0 ahead, so it cannot win or divide by zero.
        const float ahead = way.x * direction.x + way.y * direction.y;
        const float score = ahead > 0 ? ahead / (way.x * way.x + way.y * way.y) : 0;
        if (score > bestScore) {
            best = button;
            bestScore = score;
        }
    }
    if (best) Select(best);
}

}  // namespace hangars::ui
