#pragma once

#include <string>

#include "engine/Component.h"

namespace hangars {

namespace ui {
class Sprite;
}

// A pilot who bows once, to beg for a draw, and is gone. It is made from the template "DrawRequestEffect".
class DrawRequestEffect : public Component {
public:
    static constexpr int kFrames = 25;

    ui::Sprite* sprite = nullptr;

    static std::string FrameName(int frame);  // From 1.

    void Play();
    void Hide();

private:
    Routine PlayFrames();
};

}  // namespace hangars
