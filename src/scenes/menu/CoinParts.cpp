/*
 * Holds what the coin screens share: the wiring of a pop-up to its dialog parts, and rows of
 * offers stacked down a column. OfferColumn carries the running row count, so successive AddOffer
 * calls on one column place themselves one under another. AddCommonOffers puts the daily award and
 * the bankrupt help in the next two rows and stores their labels and draw groups in the
 * FreeCoinOffers it is given.
 */
#include "scenes/menu/CoinParts.h"

#include "game/menu/FreeCoinOffers.h"
#include "game/menu/dialogs/MenuPopup.h"
#include "scenes/menu/MenuScene.h"

namespace hangars::scenes {
namespace {

constexpr float kOfferHeight = 148;
constexpr float kOfferStep = kOfferHeight + 14;

}  // namespace

void SetUpPopup(MenuPopup& popup, const theme::DialogParts& parts, MenuScene& menu) {
    parts.root.depth = kPopupDepth;
    // Captures the pop-up by reference, so it must live as long as its close button.
    parts.close->onClick = [&popup] { popup.BtnCloseClicked(); };
    popup.guiMainMenu = &menu.mainMenu;
    popup.imgBackground = &theme::Dim(menu.screen, parts.root.name + "Background");
    popup.imgBackground->depth = kPopupDimDepth;
}

ui::Button& AddOffer(OfferColumn& column, const Offer& offer, theme::Action onClick) {
    constexpr Vec2 kButtonSize{152, 72};
    // The increment claims the row. Row 0 is centred at y -74, row 1 at -74 - 162 = -236, which
    // leaves 14 between them.
    const float y = -kOfferHeight / 2 - kOfferStep * static_cast<float>(column.rows++);
    GameObject& row =
        column.surface(column.parent, "Offer", {.at = {0, y}, .size = {column.width, kOfferHeight}});

    // With a column 600 wide, left is -176, buttonX is 208 and textWidth is 208 - 76 + 176 - 8 =
    // 300. The picture then spans -286 to -186, and the button ends 16 short of the right edge.
    const float left = 124 - column.width / 2;
    const float buttonX = (column.width - kButtonSize.x) / 2 - 16;
    const float textWidth = buttonX - kButtonSize.x / 2 - left - 8;
    theme::Sprite(row, "Picture", {.sprite = offer.picture, .at = {left - 60, 2}, .size = {100, 100}});
    theme::Label(row, "LblTitle",
                 {.text = offer.title,
                  .at = {left, 38},
                  .fontSize = 28,
                  .align = ui::Align::Left,
                  .width = textWidth});
    theme::Paragraph(row, "LblTerms",
                     {.text = offer.terms,
                      .at = {left + textWidth / 2, 16},
                      .width = textWidth,
                      .height = 80,
                      .fontSize = theme::kSmallText,
                      .colour = theme::kSoftInk})
        .lineSpacing = 1.2F;
    // amount is the address of the caller's label pointer, filled in here. Null means no coin
    // line, and the button is then centred in the row instead of sitting 22 lower.
    if (offer.amount) {
        GameObject& amount = row.CreateChild("Amount", {buttonX, 40});
        theme::Sprite(amount, "Coin", {.sprite = "coin", .at = {-48, 0}, .size = {34, 34}});
        *offer.amount = &theme::Label(amount, "LblAmount", {.at = {-26, 0}, .align = ui::Align::Left});
        amount.SetActive(false);  // Until the server has said what the offer pays.
    }
    return theme::Button(row, offer.button,
                         {.text = offer.action,
                          .at = {buttonX, offer.amount ? -22 : 0},
                          .size = kButtonSize,
                          .colour = offer.colour,
                          .fontSize = theme::kBodyText},
                         std::move(onClick));
}

void AddCommonOffers(OfferColumn& column, FreeCoinOffers& offers) {
    ui::Button& award = AddOffer(column,
                                 {.button = "BtnDailyAward",
                                  .picture = "gift",
                                  .title = "fc_signin_award",
                                  .terms = "fc_signin_terms",
                                  .action = "fc_signin",
                                  .colour = theme::kOrange,
                                  .amount = &offers.lblDailyAwardAmount},
                                 [&offers] { offers.BtnDailyAwardClicked(); });
    // The group is on the button's own object, so the row's picture and terms stay outside it.
    offers.imgDailyAwardBtn = &award.gameObject->Add<DrawGroup>();
    offers.lblDailyAwardAction = award.caption;

    ui::Button& help = AddOffer(column,
                                {.button = "BtnBankrupt",
                                 .picture = "life_ring",
                                 .title = "fc_bankrupt_help",
                                 .terms = "fc_bankrupt_terms",
                                 .action = "fc_signin",
                                 .amount = &offers.lblBankruptAmount},
                                [&offers] { offers.BtnBankruptClicked(); });
    offers.imgBankruptRedeemBtn = &help.gameObject->Add<DrawGroup>();
}

}  // namespace hangars::scenes
