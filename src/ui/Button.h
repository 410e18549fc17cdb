#pragma once

#include <functional>

#include "engine/Component.h"

namespace hangars::ui {

class Label;
class Sprite;

// Makes the Collider2D on its object something to tap. How it looks is up to whoever built it.
class Button : public Component {
public:
    enum class Look { Normal, Hovered, Pressed, Disabled };
    // Whether the arrow keys reach it (see Navigator).
    enum class Navigation { None = 0, Automatic = 3 };

    std::function<void()> onClick;
    std::function<void(bool isDown)> onPress;
    std::function<void()> onDrag;  // The drag still goes on to a list around the button.
    std::function<void(Look)> showLook;
    Navigation navigation = Navigation::Automatic;

    // Its parts, as far as it has them.
    Ref<Sprite> background;
    Ref<Sprite> icon;
    Ref<Label> caption;

    // A button that is not interactable looks dimmed and swallows taps.
    bool IsInteractable() const { return isInteractable_; }
    void SetInteractable(bool isInteractable);

    void OnDisable() override;
    void OnHover(bool isOver) override;
    void OnPress(bool isDown) override;
    void OnClick() override;
    bool OnDrag(Vec2 movement) override;

private:
    void Restyle();

    bool isInteractable_ = true;
    bool isHovered_ = false;
    bool isPressed_ = false;
};

}  // namespace hangars::ui
