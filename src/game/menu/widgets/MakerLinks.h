#pragma once

namespace hangars {

class GUIBase;

// The buttons that lead to the maker's pages and mailbox, for the two pages that offer them. The addresses
// are settings.
class MakerLinks {
public:
    void BtnFacebookClicked();
    void BtnTwitterClicked();
    void BtnWeiboClicked();
    void BtnWebClicked();
    void BtnEmailClicked();
    void BtnPrivacyPolicyClicked();

protected:
    explicit MakerLinks(GUIBase& page) : page_(page) {}

private:
    GUIBase& page_;
};

}  // namespace hangars
