#pragma once

#include "ui/Sprite.h"

namespace hangars::ui {

class ScrollView;

// The thumb that shows which part of a scroll view is in sight. Its size is that of the whole track. It
// draws nothing while everything fits.
class ScrollBar : public Sprite {
public:
    Ref<ScrollView> view;

    // The part of the content that is in sight: 1 when all of it is.
    float BarSize() const;
    // From 0 at the top to 1 at the bottom.
    float Value() const;
    void SetValue(float value);

    Rect Bounds() const override;
    void Draw(const DrawContext& context) override;
};

}  // namespace hangars::ui
