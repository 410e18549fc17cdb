#pragma once

#include "engine/Component.h"
#include "engine/Required.h"

namespace hangars {

namespace ui {
class Sprite;
}

// The finger that shows, over and over, how the 3D die is picked up and thrown. The GameBoard scene owns it.
class Tutorial3DDiceController : public Component {
public:
    static constexpr Vec3 kOnTheDie{-25, -325, 0};

    Required<ui::Sprite> ImgFinger{this, "ImgFinger"};

    void OnEnable() override;

private:
    Routine StartTutorial();
};

}  // namespace hangars
