#pragma once

#include <vector>

#include "engine/Component.h"

namespace hangars {

namespace ui {
class TweenPosition;
}

// Gives each of the menu's clouds a size, a speed and a starting place of its own. The menu scene owns it.
class BgCloudController : public Component {
public:
    void Start() override;

    std::vector<Ref<ui::TweenPosition>> cloud;
};

}  // namespace hangars
