#pragma once

#include "engine/Component.h"
#include "engine/Required.h"

namespace hangars {

namespace ui {
class Widget;
}

// Stretches the menu's background on a tall screen. The menu scene owns it.
class BackgroundImageController : public Component {
public:
    void Start() override;

    Required<ui::Widget> imgBackground{this, "imgBackground"};
};

}  // namespace hangars
