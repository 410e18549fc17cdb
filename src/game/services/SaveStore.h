#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hangars {

// The value is the digit in the file's name.
enum class SaveFile { Profile = 1, OnlineMatch = 2, LocalGame = 3 };

// Typed values by tag in one save file: what PrefsUtil, OnlineSaveUtil and LocalSaveUtil have in common.
// A value is read with the kind and the encryption flag it was written with; otherwise it counts as
// missing, and reads as the default or, for an array, as nothing.
template <SaveFile kFile>
class SaveStore {
public:
    // "savedata1?tag=" and so on. The developer's player-id page puts a test id in front.
    static std::string& pathPrefix();
    static std::string GetPath(std::string_view tag, bool encryption = false);
    static bool HasKey(std::string_view tag);

    static void SaveValue(std::string_view tag, int value, bool encryption = false);
    static void SaveValue(std::string_view tag, std::int64_t value, bool encryption = false);
    static void SaveValue(std::string_view tag, float value, bool encryption = false);
    static void SaveValue(std::string_view tag, bool value, bool encryption = false);
    static void SaveValue(std::string_view tag, std::string_view value, bool encryption = false);
    // Without this one, a literal would be saved as the bool true.
    static void SaveValue(std::string_view tag, const char* value, bool encryption = false);

    static void SaveIntArray(std::string_view tag, std::vector<int> values, bool encryption = false);
    static void SaveLongArray(std::string_view tag, std::vector<std::int64_t> values,
                              bool encryption = false);
    static void SaveBoolArray(std::string_view tag, std::vector<bool> values, bool encryption = false);
    static void SaveStringArray(std::string_view tag, std::vector<std::string> values,
                                bool encryption = false);

    static int GetInt(std::string_view tag, int defaultValue, bool encryption = false);
    static std::int64_t GetLong(std::string_view tag, std::int64_t defaultValue, bool encryption = false);
    static float GetFloat(std::string_view tag, float defaultValue, bool encryption = false);
    static bool GetBool(std::string_view tag, bool defaultValue, bool encryption = false);
    static std::string GetString(std::string_view tag, std::string_view defaultValue = "",
                                 bool encryption = false);

    static std::optional<std::vector<int>> GetIntArray(std::string_view tag, bool encryption = false);
    static std::optional<std::vector<std::int64_t>> GetLongArray(std::string_view tag,
                                                                 bool encryption = false);
    static std::optional<std::vector<bool>> GetBoolArray(std::string_view tag, bool encryption = false);
    static std::optional<std::vector<std::string>> GetStringArray(std::string_view tag,
                                                                  bool encryption = false);
};

// Reads better than `true` as the last argument.
inline constexpr bool kEncrypted = true;

}  // namespace hangars
