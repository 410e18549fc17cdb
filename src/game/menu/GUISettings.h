#pragma once

#include <string>

#include "game/screens/GUIBase.h"

namespace hangars {

// The settings page.
class GUISettings : public GUIBase {
public:
    void OnImagePathReceived(const std::string& path);
};

}  // namespace hangars
