#pragma once

namespace hangars {

// The names under which UIManager finds the templates of its screens.
struct GLOBALCONST {
    static constexpr const char* FORMAT_UIPREFAB_PATH = "UIs/{0}";
    static constexpr const char* UISpinningWheel = "UISpinningWheel";
    static constexpr const char* UILuckyWheelScene = "UILuckyWheelScene";
};

}  // namespace hangars
