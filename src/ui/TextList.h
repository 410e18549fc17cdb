#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace hangars::ui {

class Label;
class ScrollBar;
class ScrollView;

// A log of paragraphs with markup, the newest at the bottom and in sight: the chat.
class TextList : public Component {
public:
    static constexpr std::size_t kMaxParagraphs = 100;

    Ref<Label> label;
    Ref<ScrollView> view;
    Ref<ScrollBar> scrollBar;

    void Add(std::string paragraph);
    void Clear();
    const std::vector<std::string>& Paragraphs() const { return paragraphs_; }

private:
    void Show();

    std::vector<std::string> paragraphs_;
};

}  // namespace hangars::ui
