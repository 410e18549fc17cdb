#pragma once

#include "engine/Component.h"

namespace hangars {

namespace ui {
class Widget;
}

// Stretches the menu's background on a tall screen. The menu scene owns it.
class BackgroundImageController : public Component {
public:
    void Start() override;

    ui::Widget* imgBackground = nullptr;
};

}  // namespace hangars
