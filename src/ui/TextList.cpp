/*
 * Joins a bounded list of paragraphs into one label text and scrolls to its end after each change.
 */
#include "ui/TextList.h"

#include "ui/Label.h"
#include "ui/ScrollView.h"

namespace hangars::ui {

void TextList::Add(std::string paragraph) {
    // At the limit the oldest makes room, so the count stays there.
    if (paragraphs_.size() == kMaxParagraphs) paragraphs_.erase(paragraphs_.begin());
    paragraphs_.push_back(std::move(paragraph));
    Show();
}

void TextList::Clear() {
    paragraphs_.clear();
    Show();
}

void TextList::Show() {
    std::string text;
    for (const std::string& paragraph : paragraphs_) text += (text.empty() ? "" : "\n") + paragraph;
    label->SetText(std::move(text));
    view->ScrollTo(view->MaxOffset());
}

}  // namespace hangars::ui
