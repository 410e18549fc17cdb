/*
 * Restores the interface language when the service is first created, falling back on the device's
 * language, and then saves each change that the localization reports.
 */
#include "game/services/LanguagePreference.h"

#include <algorithm>
#include <cctype>

#include "engine/Service.h"
#include "game/services/AndroidCommonPlugins.h"
#include "game/services/GameUtil.h"
#include "platform/Platform.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

constexpr const char* kKey = "Language";

platform::SaveFiles& Saves() { return *platform::Platform::Get().saves; }

const char* DeviceLanguage() {
    std::string tag = AndroidCommonPlugins::GetInstance().GetLanguage();
    // Lower case makes "zh-HK" and "zh-hk" equal. A tag that matches none of the cases, such as
    // "fr", gives English.
    std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::tolower(c); });
    if (tag == "zh-hk" || tag == "zh-tw") return GameUtil::LANGUAGE_ZH_HK;
    if (tag == "zh-cn") return GameUtil::LANGUAGE_ZH_CN;
    return GameUtil::LANGUAGE_EN_US;
}

void SaveLanguage() { Saves().SetPreference(kKey, ui::Localization::Get().Language()); }

}  // namespace

void LanguagePreference::Restore() { Service<LanguagePreference>(); }

LanguagePreference::LanguagePreference() {
    ui::Localization& localization = ui::Localization::Get();
    const std::optional<std::string> saved = Saves().Preference(kKey);
    // A saved language that the localization refuses is treated like a missing one and is
    // overwritten.
    if (!saved || !localization.SetLanguage(*saved)) {
        localization.SetLanguage(DeviceLanguage());
        // Saved by hand, because the subscription below does not exist yet when the language is
        // set here.
        SaveLanguage();
    }
    localization.languageChanged.Subscribe(*this, SaveLanguage);
}

}  // namespace hangars
