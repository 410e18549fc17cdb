/*
 * Opens the maker's links, each by way of Open, which asks the page to accept the press first. The
 * settings are read at each press, so nothing is cached here.
 */
#include "game/menu/widgets/MakerLinks.h"

#include "game/screens/GUIBase.h"
#include "game/services/APIUtil.h"
#include "platform/Platform.h"

namespace hangars {
namespace {

const platform::Settings::Links& Links() { return platform::Platform::Get().settings.links; }

void Open(GUIBase& page, const std::string& url) {
    if (page.AcceptPress()) platform::Platform::Get().OpenUrl(url);
}

}  // namespace

void MakerLinks::BtnFacebookClicked() { Open(page_, Links().facebook); }

void MakerLinks::BtnTwitterClicked() { Open(page_, Links().twitter); }

void MakerLinks::BtnWeiboClicked() { Open(page_, Links().weibo); }

void MakerLinks::BtnWebClicked() { Open(page_, Links().web); }

void MakerLinks::BtnEmailClicked() {
    const std::string& address = Links().contactMail;
    // Without an address the link stays empty instead of becoming a bare "mailto:".
    Open(page_, address.empty() ? "" : "mailto:" + address);
}

void MakerLinks::BtnPrivacyPolicyClicked() {
    Open(page_, APIUtil::InfoServerUrl() + "ludo_privacypolicy.htm");
}

}  // namespace hangars
