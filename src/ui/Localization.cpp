/*
 * Looks texts up by key in tables that are read from disk when a language is first asked for and
 * kept from then on. Has and Text go through Texts, which fills tables_ with the help of Parse.
 * SetLanguage stores the language and its character forms before it raises the event, so handlers
 * already see both.
 */
#include "ui/Localization.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Service.h"

namespace hangars::ui {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    // In a text of blanks alone the search gives npos, and the minimum removes everything. Below,
    // npos + 1 wraps to 0, which gives an empty view as well.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string WithLineBreaks(std::string text) {
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
        text.replace(at, 2, "\n");
    return text;
}

}  // namespace

Localization& Localization::Get() { return Service<Localization>(); }

Localization::Table Localization::Parse(std::string_view file) {
    Table table;
    while (!file.empty()) {
        // A last line without a line break ends at the end of the file.
        const std::size_t end = std::min(file.find('\n'), file.size());
        const std::string_view line = Trimmed(file.substr(0, end));
        file.remove_prefix(std::min(end + 1, file.size()));

        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || line.starts_with('#')) continue;
        // The first = splits the line, so the text may contain more of them. Of two equal keys the
        // first one stays.
        table.emplace(Trimmed(line.substr(0, equals)),
                      WithLineBreaks(std::string(Trimmed(line.substr(equals + 1)))));
    }
    return table;
}

bool Localization::SetLanguage(std::string_view language) {
    if (std::find(kLanguages.begin(), kLanguages.end(), language) == kLanguages.end()) return false;
    if (language == language_) return true;
    language_ = language;
    hanStyle = HanStyleOf(language);
    languageChanged.Raise();
    return true;
}

bool Localization::Has(std::string_view key) { return Texts().contains(key); }

std::string Localization::Text(std::string_view key) {
    const Table& texts = Texts();
    if (const auto found = texts.find(key); found != texts.end()) return found->second;
    LogMissing("text", key);
    return std::string(key);
}

std::string Localization::Text(std::string_view key, std::span<const std::string> values) {
    const std::string pattern = Text(key);
    std::string text;
    // One pass, so that a name like "{1}" is not taken for a place to fill.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Takes one character between braces. With two values, {1} is replaced, while {5} and {a}
        // give an index out of range and are copied as they stand.
        const bool isBraced = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
        const std::size_t index = isBraced ? static_cast<std::size_t>(pattern[i + 1] - '0') : values.size();
        if (index < values.size()) {
            text += values[index];
            // Together with the loop's own step this passes all three characters.
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

HanStyle Localization::HanStyleOf(std::string_view language) {
    return language == "ZH-CN" ? HanStyle::Simplified : HanStyle::Traditional;
}

const Localization::Table& Localization::Texts(std::string_view language) {
    static const Table kNone;
    if (std::find(kLanguages.begin(), kLanguages.end(), language) == kLanguages.end()) return kNone;
    const auto [entry, isNew] = tables_.try_emplace(std::string(language));
    // A file that cannot be read leaves an empty table, which is not tried again.
    if (isNew) {
        std::ostringstream file;
        file << std::ifstream(Engine::Current().AssetFolder() + "/text/" + entry->first + ".txt").rdbuf();
        entry->second = Parse(file.str());
    }
    return entry->second;
}

}  // namespace hangars::ui
