#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace hangars {
struct InputEvent;
}

namespace hangars::ui {

class Label;

// Lets the player edit one line of text after a tap on the object's Collider2D. The text lives in the label
// and nowhere else, so code may read and set it through either.
class TextInput : public Component {
public:
    Ref<Label> label;
    Ref<GameObject> placeholder;  // Shown while there is no text.
    int characterLimit = 0;       // 0 for none.
    // Where a limit is more than a count of characters: an edit whose text it refuses is not made.
    std::function<bool(std::string_view text)> fits;
    bool takesDigitsOnly = false;

    std::function<void()> onChange;  // After each edit by the player.
    std::function<void()> onSubmit;  // Enter, which also gives up the focus.
    std::function<void(bool isFocused)> showFocus;

    std::string Value() const;
    void SetValue(std::string value);

    void SetFocused(bool isFocused);

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnClick() override;

private:
    void Handle(const InputEvent& event);
    void HandleKey(const InputEvent& event);
    void Insert(const std::string& typed);
    void Erase(std::size_t index);
    void Edit(const std::u32string& text, std::size_t caret);

    bool isFocused_ = false;
    double lastTypedAt_ = 0;
};

}  // namespace hangars::ui
