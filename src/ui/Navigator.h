#pragma once

#include "engine/Event.h"
#include "ui/Button.h"

namespace hangars::ui {

// Keyboard control of the buttons below its object: an arrow key selects the nearest button in that
// direction, and Enter clicks the selected one.
class Navigator : public Component {
public:
    Event<> selectionChanged;

    Button* Selected() const { return selected_; }
    void Select(Button* button);

    void Update() override;

private:
    void Move(Vec2 direction);

    Ref<Button> selected_;
};

}  // namespace hangars::ui
