/*
 * Prepares texts that leave the game: the language code for the web API, a message cut to length
 * and masked, and a mail to support. FilterMessage cuts before it masks, and the masks are as long
 * as their words, so the limit still holds afterwards.
 */
#include <fmt/core.h>

#include "game/services/GameUtil.h"
#include "game/services/MyCommon.h"
#include "platform/Platform.h"
#include "platform/web/Url.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

constexpr int kLongestMessage = 50;  // In UTF-16 units, so an emoji counts as two.
// Matched with exact case. A mask must not contain its own word, because FilterMessage searches
// again from the same place and would not finish.
constexpr std::pair<std::string_view, std::string_view> kMaskedWords[] = {{"Fuck", "Fxxk"}, {"fuck", "fxxk"}};

// Cuts UTF-8 between two characters, never inside one.
std::string_view FirstUtf16Units(std::string_view text, int units) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The first byte has already paid for the whole character, so the bytes that continue it
        // cost nothing.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        const bool startsSurrogatePair = byte >= 0xF0;
        if (!continuesCharacter) units -= startsSurrogatePair ? 2 : 1;
        // This turns negative at the first byte of the character that does not fit. After 49
        // letters one unit is left, an emoji takes two, and the cut falls before it.
        if (units < 0) return text.substr(0, i);
    }
    return text;
}

}  // namespace

std::string GameUtil::GetCurrentLanguageCode() const {
    const std::string_view language = ui::Localization::Get().Language();
    if (language == LANGUAGE_ZH_CN) return "sc";
    if (language == LANGUAGE_ZH_HK) return "tc";
    // Any other language is reported as English.
    return "en";
}

std::string GameUtil::FilterMessage(std::string_view message) const {
    std::string text(FirstUtf16Units(message, kLongestMessage));
    for (const auto& [word, mask] : kMaskedWords) {
        for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at)) {
            text.replace(at, word.size(), mask);
        }
    }
    return text;
}

void GameUtil::SendEmail() const {
    platform::Platform& platform = platform::Platform::Get();
    const std::string& address = platform.settings.links.supportMail;
    if (address.empty()) return;

    const std::string subject =
        fmt::format("{} (Android {} - {})", ui::Localize("email_subject"), myNickName, GetMySavedId());
    const std::string body =
        fmt::format("\n\n\nGame Version: {}\nDevice OS: {}\nDevice Model: {}", MyCommon::CurrentVersionString,
                    platform.device->OperatingSystem(), platform.device->Model());
    // The fields are encoded because the line breaks and spaces in them cannot stand in a link as
    // they are.
    platform.OpenUrl(
        fmt::format("mailto:{}?{}", address, platform::EncodeFields({{"subject", subject}, {"body", body}})));
}

}  // namespace hangars
