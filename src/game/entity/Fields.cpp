/*
 * Splits text at each separator, so there is always one field more than separators: "a##b" gives
 * "a", "" and "b", and empty text gives one empty field.
 */
#include "game/entity/Fields.h"

namespace hangars {

std::vector<std::string> SplitFields(std::string_view text, char separator) {
    std::vector<std::string> fields(1);
    for (const char character : text) {
        if (character == separator) {
            fields.emplace_back();
        } else {
            fields.back() += character;
        }
    }
    return fields;
}

}  // namespace hangars
