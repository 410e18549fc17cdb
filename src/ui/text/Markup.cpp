/*
 * Reads bracketed codes out of decoded text in a single pass and gives each remaining character
 * the colour, weight and link in force where it stands. Colours nest on a stack, while bold and
 * links are simply on or off.
 */
#include "ui/text/Markup.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/draw/Utf8.h"

namespace hangars::ui {
namespace {

constexpr std::string_view kLinkCode = "url=";
constexpr std::size_t kColourDigits = 6;

std::optional<Colour> ParseColour(std::string_view code) {
    std::uint32_t rgb = 0;
    const char* const end = code.data() + code.size();
    // from_chars stops at the first character that is no hex digit, so "12G456" has the right
    // length but does not reach the end.
    if (code.size() != kColourDigits || std::from_chars(code.data(), end, rgb, 16).ptr != end)
        return std::nullopt;
    return Colour::Hex(rgb);
}

class Parser {
public:
    StyledText Parse(std::u32string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            // The search stops at either bracket. In "[[b]" the first one meets another opening
            // bracket and stays as text, and the second begins a code.
            const std::size_t end = text[i] == U'[' ? text.find_first_of(U"[]", i + 1) : text.npos;
            if (end != text.npos && text[end] == U']' && Apply(EncodeUtf8(text.substr(i + 1, end - i - 1)))) {
                i = end;
                continue;
            }
            const auto colour = colours_.empty() ? std::nullopt : std::optional(colours_.back());
            result_.characters.push_back({text[i], colour, isBold_, link_});
        }
        // The result is moved out, so a Parser serves for one text.
        return std::move(result_);
    }

private:
    // Answers whether what stood between the brackets is a code.
    bool Apply(std::string_view code) {
        if (const auto colour = ParseColour(code)) {
            colours_.push_back(*colour);
        } else if (code == "-") {
            // Without an open colour this still counts as a code and disappears from the text.
            if (!colours_.empty()) colours_.pop_back();
        } else if (code == "b" || code == "/b") {
            isBold_ = code == "b";
        } else if (code.starts_with(kLinkCode)) {
            // The index is taken before the address is added, so the first link is 0.
            link_ = static_cast<int>(result_.links.size());
            result_.links.emplace_back(code.substr(kLinkCode.size()));
        } else if (code == "/url") {
            link_ = StyledCharacter::kNoLink;
        } else {
            return false;
        }
        return true;
    }

    StyledText result_;
    std::vector<Colour> colours_;
    bool isBold_ = false;
    int link_ = StyledCharacter::kNoLink;
};

}  // namespace

StyledText ParseMarkup(std::string_view text) { return Parser().Parse(DecodeUtf8(text)); }

StyledText PlainText(std::string_view text) {
    StyledText plain;
    for (char32_t character : DecodeUtf8(text)) plain.characters.push_back({character});
    return plain;
}

std::string StripMarkup(std::string_view text) {
    std::u32string stripped = DecodeUtf8(text);
    while (true) {
        const StyledText parsed = Parser().Parse(stripped);
        // A pass that removes nothing ends the loop; any other shortens the text. "[[b]b]" becomes
        // "[b]" and then nothing.
        if (parsed.characters.size() == stripped.size()) return EncodeUtf8(stripped);
        stripped.clear();
        for (const StyledCharacter& styled : parsed.characters) stripped += styled.character;
    }
}

std::string ColourCode(Colour colour) {
    // Clamping keeps each channel to two digits. For example, 0.5 becomes 127.5, rounds to 128 and
    // prints as "80".
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.F, 1.F) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(colour.r), byte(colour.g), byte(colour.b));
}

}  // namespace hangars::ui
