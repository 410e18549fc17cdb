#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/Event.h"
#include "engine/draw/Fonts.h"

namespace hangars::ui {

// Everything a player reads, by key, from text/<language>.txt in the assets. A service of the engine.
class Localization {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    static constexpr std::array<std::string_view, 3> kLanguages{"EN-US", "ZH-HK", "ZH-CN"};

    // Raised after the language has changed. Labels that were given a key follow without it.
    Event<> languageChanged;
    // The forms in which every label draws Chinese characters. A change of language sets it too.
    HanStyle hanStyle = HanStyle::Traditional;

    static Localization& Get();
    // Reads lines of "key = text". Blank lines and those that start with # are skipped; \n is a line break.
    static Table Parse(std::string_view file);

    const std::string& Language() const { return language_; }
    // Answers false, and changes nothing, for a language that is not in kLanguages.
    bool SetLanguage(std::string_view language);

    bool Has(std::string_view key);
    // An unknown key is logged as missing and stands for its own text.
    std::string Text(std::string_view key);
    // The text with {0}, {1} and so on replaced.
    std::string Text(std::string_view key, std::span<const std::string> values);
    // The whole table of the current language, or of one in kLanguages.
    const Table& Texts() { return Texts(language_); }
    const Table& Texts(std::string_view language);
    // The forms that a language's Chinese characters take.
    static HanStyle HanStyleOf(std::string_view language);

private:
    std::string language_{kLanguages[0]};
    std::map<std::string, Table> tables_;
};

// The text of a key in the current language, with the values put in for {0}, {1} and so on.
template <class... Values>
std::string Localize(std::string_view key, const Values&... values) {
    const std::array<std::string, sizeof...(Values)> texts{fmt::format("{}", values)...};
    return Localization::Get().Text(key, texts);
}

}  // namespace hangars::ui
