/*
 * Wraps a parsed nlohmann document in read-only views that share ownership of it, so an inner view
 * keeps the whole document alive. A missing or null member gives an empty view, and reading an
 * empty view gives empty text or 0, so lookups can be chained without checks.
 */
#include "platform/web/Json.h"

#include <charconv>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

namespace hangars::platform {
namespace {

// The first number too large for 64 bits.
constexpr double kLongLimit = 0x1p63;

// The number must fill the whole text: "12" gives 12, while "12px", " 12" and an empty text give
// nothing.
template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

struct Json::Node {
    std::shared_ptr<const nlohmann::json> document;
    const nlohmann::json* value;

    // inner must lie inside document, whose shared ownership keeps the raw pointer valid.
    Json At(const nlohmann::json& inner) const {
        return Json(std::make_shared<Node>(Node{document, &inner}));
    }
};

Json::Json(std::shared_ptr<const Node> node) : node_(std::move(node)) {}

std::optional<Json> Json::Parse(std::string_view text) {
    const auto document =
        std::make_shared<nlohmann::json>(nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false));
    if (document->is_discarded()) return std::nullopt;
    return Json(std::make_shared<Node>(Node{document, document.get()}));
}

std::string Json::Quote(std::string_view text) {
    // Invalid UTF-8 is replaced instead of making dump throw.
    return nlohmann::json(text).dump(-1, ' ', /*ensure_ascii=*/false,
                                     nlohmann::json::error_handler_t::replace);
}

bool Json::IsObject() const { return node_ && node_->value->is_object(); }

bool Json::IsArray() const { return node_ && node_->value->is_array(); }

bool Json::Has(std::string_view key) const { return (*this)[key].node_ != nullptr; }

Json Json::operator[](std::string_view key) const {
    if (!IsObject()) return {};
    const auto member = node_->value->find(key);
    return member == node_->value->end() || member->is_null() ? Json() : node_->At(*member);
}

std::vector<Json> Json::Items() const {
    std::vector<Json> items;
    if (!IsArray()) return items;
    for (const nlohmann::json& item : *node_->value) items.push_back(node_->At(item));
    return items;
}

// Numbers and booleans come as their JSON text, so 5 and "5" read alike in Int, Long and Number.
std::string Json::Text() const {
    if (!node_) return {};
    const nlohmann::json& value = *node_->value;
    if (value.is_string()) return value.get<std::string>();
    return value.is_number() || value.is_boolean() ? value.dump() : std::string();
}

int Json::Int() const {
    const std::int64_t number = Long();
    // A number out of range gives 0 instead of wrapping: 3000000000 becomes 0.
    return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

std::int64_t Json::Long() const {
    // Tried first because a double is exact only up to 2^53. A value such as 2.9 falls through to
    // Number and is cut to 2.
    if (const auto exact = ParseWhole<std::int64_t>(Text())) return *exact;
    const double number = Number();
    return std::abs(number) < kLongLimit ? static_cast<std::int64_t>(number) : 0;
}

double Json::Number() const {
    const double number = ParseWhole<double>(Text()).value_or(0);
    // from_chars also accepts "inf" and "nan", which a quoted string may hold; both become 0.
    return std::isfinite(number) ? number : 0;
}

}  // namespace hangars::platform
