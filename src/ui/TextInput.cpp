/*
 * Turns typing events into edits of a label's text. Update hands events to Handle while the field
 * has the focus; Insert and Erase work out a new text and pass it to Edit, which writes the label,
 * sets the caret and calls onChange. The label's editing state is there only between gaining and
 * losing the focus, so code that dereferences it must run while isFocused_ holds. Caret positions
 * count decoded characters, not UTF-8 bytes.
 */
#include "ui/TextInput.h"

#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Pointer.h"
#include "engine/draw/Utf8.h"
#include "ui/Call.h"
#include "ui/Label.h"

namespace hangars::ui {
namespace {

constexpr double kBlinkSeconds = 1;
// For a field without a limit of its own, into which a whole book could be pasted.
constexpr int kLongestText = 1000;

Rect OnScreen(const Label& label) {
    const Camera* camera = Camera::Showing(*label.gameObject);
    if (!camera) return {};
    const Affine toWorld = label.gameObject->LocalToWorld();
    const Rect box = label.Bounds();
    return Rect::Between(camera->WorldToScreen({toWorld.Point(box.Min()), 0}),
                         camera->WorldToScreen({toWorld.Point(box.Max()), 0}));
}

// Covers what lies below the space, DEL and 0x80 to 0x9F, so a pasted line break is left out.
bool IsControl(char32_t character) { return character < U' ' || (character >= 0x7F && character < 0xA0); }

}  // namespace

std::string TextInput::Value() const { return label->Text(); }

void TextInput::SetValue(std::string value) {
    // The caret is worked out before value is moved from. Replacing the whole state also drops a
    // composition.
    if (isFocused_) label->editing = {.caret = DecodeUtf8(value).size()};
    label->SetText(std::move(value));
}

void TextInput::SetFocused(bool isFocused) {
    if (isFocused == isFocused_) return;
    isFocused_ = isFocused;
    lastTypedAt_ = Clock::Get().realTime;
    if (isFocused) {
        label->editing = {.caret = DecodeUtf8(Value()).size()};
    } else {
        // Losing the focus allows for a null label; gaining it does not.
        if (label) label->editing.reset();
        Input::Uncaptured().textEntryArea.reset();
    }
    Call(showFocus, isFocused);
}

void TextInput::Awake() {
    Pointer::Get().pressedOn.Subscribe(*this, [this](const GameObject* object) {
        if (object != gameObject) SetFocused(false);
    });
}

void TextInput::Update() {
    for (const InputEvent& event : Input::Get().typing) {
        // Checked for each event, because Enter gives up the focus and the rest of the frame's
        // typing must then be ignored.
        if (isFocused_) Handle(event);
    }
    if (isFocused_) {
        const double sinceTyped = Clock::Get().realTime - lastTypedAt_;
        // Shown in the first half of each period: 0.3 s after typing it is visible, at 0.7 s
        // hidden, at 1.2 s visible again.
        label->editing->showsCaret = std::fmod(sinceTyped, kBlinkSeconds) < kBlinkSeconds / 2;
        Input::Uncaptured().textEntryArea = OnScreen(*label);
    }
    if (placeholder) placeholder->SetActive(Value().empty() && !isFocused_);
}

void TextInput::OnDisable() { SetFocused(false); }

// The first tap puts the caret at the end, a further one where it lands.
void TextInput::OnClick() {
    if (!isFocused_) return SetFocused(true);
    label->editing->composition.clear();
    label->editing->caret = label->CaretAt(Pointer::Get().WorldPosition());
    lastTypedAt_ = Clock::Get().realTime;
}

void TextInput::Handle(const InputEvent& event) {
    lastTypedAt_ = Clock::Get().realTime;
    Label::Editing& editing = *label->editing;
    // The text may have been shortened through the label since the last event, which would leave
    // the caret past its end.
    editing.caret = std::min(editing.caret, DecodeUtf8(Value()).size());

    if (event.type == InputEvent::Type::Composition) {
        editing.composition = event.text;
    } else if (event.type == InputEvent::Type::Text) {
        editing.composition.clear();
        Insert(event.text);
    } else if (editing.composition.empty()) {  // Otherwise the keys belong to the input method.
        HandleKey(event);
    }
}

void TextInput::HandleKey(const InputEvent& event) {
    std::size_t& caret = label->editing->caret;
    const std::size_t length = DecodeUtf8(Value()).size();
    switch (event.key) {
        case Key::Backspace:
            if (caret > 0) Erase(caret - 1);
            break;
        case Key::Delete:
            if (caret < length) Erase(caret);
            break;
        case Key::Left:
            if (caret > 0) --caret;
            break;
        case Key::Right:
            if (caret < length) ++caret;
            break;
        case Key::Home:
            caret = 0;
            break;
        case Key::End:
            caret = length;
            break;
        case Key::Paste:
            Insert(event.text);
            break;
        case Key::Enter:
            // This resets label->editing, so caret must not be used afterwards. As the focus goes
            // first, an onSubmit that sets it again has the last word.
            SetFocused(false);
            Call(onSubmit);
            break;
        default:
            break;
    }
}

void TextInput::Insert(const std::string& typed) {
    std::u32string text = DecodeUtf8(Value());
    std::size_t caret = label->editing->caret;
    const auto limit = static_cast<std::size_t>(characterLimit > 0 ? characterLimit : kLongestText);
    for (char32_t character : DecodeUtf8(typed)) {
        const bool isTaken = takesDigitsOnly ? character >= U'0' && character <= U'9' : !IsControl(character);
        if (!isTaken || text.size() >= limit) continue;
        text.insert(caret, 1, character);
        // Each character is tried in place and taken out again if refused, and later ones still
        // get their turn. With a limit of 5, pasting "12345" after "abc" gives "abc12".
        if (fits && !fits(EncodeUtf8(text))) {
            text.erase(caret, 1);
        } else {
            ++caret;
        }
    }
    // The caret moves once for each character taken, so an unmoved caret means no edit and no
    // onChange.
    if (caret != label->editing->caret) Edit(text, caret);
}

// Backspace at caret 3 erases index 2 and leaves the caret at 2; Delete erases index 3 and leaves
// it at 3.
void TextInput::Erase(std::size_t index) { Edit(DecodeUtf8(Value()).erase(index, 1), index); }

void TextInput::Edit(const std::u32string& text, std::size_t caret) {
    label->SetText(EncodeUtf8(text));
    label->editing->caret = caret;
    Call(onChange);
}

}  // namespace hangars::ui
