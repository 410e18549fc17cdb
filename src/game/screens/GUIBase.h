#pragma once

#include <functional>

#include "engine/Component.h"
#include "game/screens/Buttons.h"
#include "game/services/ServiceEnums.h"

namespace hangars {

class AudioUtil;
class GameUtil;

// Base of every full-screen page. The page that was switched on last is the game's current page. A page
// stands on its root object, and calls the base's version of each step that it overrides.
class GUIBase : public Component {
public:
    static constexpr float kSlideSeconds = 0.2F;
    static constexpr float kSlideDistance = 720;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    // Slides this page out and the target in, both to the left or both to the right. Only the page in front
    // can leave: a page that has been left already may still answer late (a button's delay, a reply).
    void SwitchPage(GUIBase& targetPage, bool isMoveToLeftSide);
    void SetInactive();
    // Comes on without a slide, and switches off the page that was in front.
    void ReplaceCurrentPage();
    virtual void SetSwitchPageFalse();
    // Lowers the bottom strip on a screen taller than the design.
    void AdjustItemsPosittion(GameObject* top, GameObject* bottom);

    // The three ways in which a page takes a button. All refuse it during a slide, and otherwise click.
    // For a handler that acts at once: `if (!AcceptPress()) return;`
    [[nodiscard]] bool AcceptPress();
    // Acts after the button delay, unless a slide has begun by then.
    void Press(std::function<void()> action);
    // The same, with SwitchPage as the action.
    void PressToSwitchPage(GUIBase& targetPage, bool isMoveToLeftSide);

    GameObject* itemsTop = nullptr;  // The bottom strip is adjusted only when both are set.
    GameObject* itemsBottom = nullptr;
    GamePage gamePageType = GamePage::General;
    GameUtil* gameUtil = nullptr;
    AudioUtil* audioUtil = nullptr;
    bool isSwitchingPage = false;

private:
    bool isAboutToSlideIn_ = false;
};

}  // namespace hangars
