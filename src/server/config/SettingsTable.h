#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <toml++/toml.h>

#include "server/Clock.h"

namespace hangars::server {

// One table of a settings file while it is being read. A key that is absent leaves its target as it is. A
// wrong type, a number out of range or a key that nobody asked for throws a std::runtime_error that names
// the key, but never its value, which may be a secret.
class SettingsTable {
public:
    using Reader = std::function<void(SettingsTable&)>;

    struct Range {
        int least;
        int most;
    };

    // Both hand the top level of a whole file to `reader`.
    static void Parse(std::string_view text, const Reader& reader);
    static void Load(const std::string& path, const Reader& reader);

    bool Has(std::string_view key) const { return table_.contains(key); }

    void Read(std::string_view key, bool& target);
    void Read(std::string_view key, std::optional<bool>& target);
    void Read(std::string_view key, std::string& target);
    void Read(std::string_view key, std::vector<std::string>& target);
    void Read(std::string_view key, int& target, Range range);
    void Read(std::string_view key, std::vector<int>& target, Range range);
    // The target must not end up empty.
    void ReadRequired(std::string_view key, std::string& target);
    void ReadSeconds(std::string_view key, Milliseconds& target);
    void ReadTable(std::string_view key, const Reader& reader);
    // Calls `reader` for each table of an array of tables.
    void ReadTables(std::string_view key, const Reader& reader);

    // Throws "<key> <demand>" unless `isMet`.
    void Require(bool isMet, std::string_view key, std::string_view demand) const;

private:
    SettingsTable(const toml::table& table, std::string prefix);

    void ReadAll(const Reader& reader);
    const toml::node* Take(std::string_view key);
    const toml::array* TakeArray(std::string_view key);
    int ToInt(const toml::node& node, std::string_view key, Range range) const;
    std::string ToString(const toml::node& node, std::string_view key) const;

    const toml::table& table_;
    std::string prefix_;
    std::set<std::string, std::less<>> takenKeys_;
};

}  // namespace hangars::server
