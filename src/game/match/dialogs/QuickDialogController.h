#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Required.h"

namespace hangars {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// A toast on the board, made from the template "QuickDialog". It fades in, stays for a second, fades out and
// destroys itself. A new one replaces the one on show.
class QuickDialogController final : public Component {
public:
    static constexpr const char* kTag = "QuickDialog";

    Required<ui::Sprite> ImgBg{this, "ImgBg"};
    Required<ui::Label> label{this, "label"};

    void Awake() override;
    // Fits the background to it.
    void SetText(std::string text);

private:
    Routine ShowAndGo();
    void FadeTo(float opacity);
};

}  // namespace hangars
