#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Required.h"

namespace hangars {

namespace ui {
class Sprite;
}

// A pilot who bows once, to beg for a draw, and is gone. It is made from the template "DrawRequestEffect".
class DrawRequestEffect : public Component {
public:
    static constexpr int kFrames = 25;

    Required<ui::Sprite> sprite{this, "sprite"};

    static std::string FrameName(int frame);  // From 1.

    void Play();
    void Hide();

private:
    Routine PlayFrames();
};

}  // namespace hangars
