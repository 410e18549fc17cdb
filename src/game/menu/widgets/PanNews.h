#pragma once

#include "engine/Component.h"
#include "engine/Required.h"

namespace hangars {

namespace ui {
class Label;
}

// The news panel, which unfolds over the main menu. Its object stands at the panel's upper left corner and
// starts switched off. The menu scene owns it.
class PanNews : public Component {
public:
    static constexpr Vec2 kOpenPosition{-250, 440};
    static constexpr Vec2 kParkedPosition{-450, 640};

    void Update() override;

    void ShowNews();
    void BtnCloseClicked();
    void OnLinkClicked();

    Required<GameObject> btnNews{this, "btnNews"};  // Hidden while the panel is open.
    Required<ui::Label> lblTitle{this, "lblTitle"};
    Required<ui::Label> lblContent{this, "lblContent"};
};

}  // namespace hangars
