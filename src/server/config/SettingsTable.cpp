/*
 * Reads typed values out of a TOML table and reports mistakes by the full name of the key. Parse()
 * wraps the root table and hands it to a reader; ReadTable() and ReadTables() do the same for
 * nested tables, each with a longer prefix. Lookups go through Take(), which notes the key, and
 * when the reader returns, ReadAll() refuses whatever was not asked for. A missing key leaves its
 * target as it was, which is how defaults survive.
 */
#include "server/config/SettingsTable.h"

#include <stdexcept>

#include <fmt/core.h>

#include "server/config/Files.h"

namespace hangars::server {

void SettingsTable::Parse(std::string_view text, const Reader& reader) {
    toml::table table;
    try {
        table = toml::parse(text);
    } catch (const toml::parse_error& error) {
        const auto& position = error.source().begin;
        throw std::runtime_error(
            fmt::format("not valid TOML at line {}, column {}", position.line, position.column));
    }
    SettingsTable(table, "").ReadAll(reader);
}

void SettingsTable::Load(const std::string& path, const Reader& reader) {
    // Outside the try block because its errors name the path already and would otherwise get it
    // twice.
    const std::string text = ReadFile(path);
    try {
        Parse(text, reader);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
    }
}

SettingsTable::SettingsTable(const toml::table& table, std::string prefix)
    : table_(table), prefix_(std::move(prefix)) {}

void SettingsTable::Read(std::string_view key, bool& target) {
    const toml::node* node = Take(key);
    if (!node) return;
    Require(node->is_boolean(), key, "must be true or false");
    target = node->as_boolean()->get();
}

void SettingsTable::Read(std::string_view key, std::optional<bool>& target) {
    // Asks Has() first because emplace() alone would turn an unset value into false.
    if (Has(key)) Read(key, target.emplace());
}

void SettingsTable::Read(std::string_view key, std::string& target) {
    if (const toml::node* node = Take(key)) target = ToString(*node, key);
}

void SettingsTable::Read(std::string_view key, std::vector<std::string>& target) {
    const toml::array* array = TakeArray(key);
    if (!array) return;
    // A list in the file replaces the default one, even when it is empty.
    target.clear();
    for (const toml::node& node : *array) target.push_back(ToString(node, key));
}

void SettingsTable::Read(std::string_view key, int& target, Range range) {
    if (const toml::node* node = Take(key)) target = ToInt(*node, key, range);
}

void SettingsTable::Read(std::string_view key, std::vector<int>& target, Range range) {
    const toml::array* array = TakeArray(key);
    if (!array) return;
    target.clear();
    for (const toml::node& node : *array) target.push_back(ToInt(node, key, range));
}

void SettingsTable::ReadRequired(std::string_view key, std::string& target) {
    Read(key, target);
    // Checks the target and not the key, so a missing key is fine as long as the default is not
    // empty.
    Require(!target.empty(), key, "must not be empty");
}

void SettingsTable::ReadSeconds(std::string_view key, Milliseconds& target) {
    // Zero is refused, so a time read this way is at least one second.
    constexpr Range kUpToAYear = {1, 365 * kDay / kSecond};
    if (const toml::node* node = Take(key)) target = ToInt(*node, key, kUpToAYear) * kSecond;
}

void SettingsTable::ReadTable(std::string_view key, const Reader& reader) {
    const toml::node* node = Take(key);
    if (!node) return;
    Require(node->is_table(), key, "must be a table");
    SettingsTable(*node->as_table(), fmt::format("{}{}.", prefix_, key)).ReadAll(reader);
}

void SettingsTable::ReadTables(std::string_view key, const Reader& reader) {
    const toml::array* array = TakeArray(key);
    if (!array) return;
    int number = 0;
    for (const toml::node& node : *array) {
        Require(node.is_table(), key, "must be a list of tables");
        // Entries count from 1, so an error in the second prize starts with "wheel.prizes[2].".
        SettingsTable(*node.as_table(), fmt::format("{}{}[{}].", prefix_, key, ++number)).ReadAll(reader);
    }
}

void SettingsTable::Require(bool isMet, std::string_view key, std::string_view demand) const {
    if (!isMet) throw std::runtime_error(fmt::format("{}{} {}", prefix_, key, demand));
}

void SettingsTable::ReadAll(const Reader& reader) {
    // The reader must run first, as it fills `takenKeys_`. A misspelt key then stops the start
    // instead of quietly leaving a default in force.
    reader(*this);
    for (const auto& [key, node] : table_)
        Require(takenKeys_.contains(key.str()), key.str(), "is not a setting");
}

const toml::node* SettingsTable::Take(std::string_view key) {
    // Noted even if the table lacks the key; that does no harm, since ReadAll() goes through the
    // keys that are present.
    takenKeys_.emplace(key);
    return table_.get(key);
}

const toml::array* SettingsTable::TakeArray(std::string_view key) {
    const toml::node* node = Take(key);
    if (!node) return nullptr;
    Require(node->is_array(), key, "must be a list");
    return node->as_array();
}

int SettingsTable::ToInt(const toml::node& node, std::string_view key, Range range) const {
    const auto* number = node.as_integer();
    // `number` is null for other types, so 2.0 is refused as well as "2". The range is checked on
    // the 64-bit value: 5000000000 fails here, before the cast could cut it down.
    Require(number && number->get() >= range.least && number->get() <= range.most, key,
            fmt::format("must be a whole number from {} to {}", range.least, range.most));
    return static_cast<int>(number->get());
}

std::string SettingsTable::ToString(const toml::node& node, std::string_view key) const {
    Require(node.is_string(), key, "must be text in quotes");
    return node.as_string()->get();
}

}  // namespace hangars::server
