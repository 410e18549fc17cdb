/*
 * Builds the coin pop-ups (free coins, the daily reward calendar and the treasure box) and the
 * burst of coins shown over them. The dialog builders follow one order: make the frame, add the
 * dialog component, run SetUpPopup, then fill the body and store the parts in the component's
 * fields. Buttons call back into the component by reference, so it has to outlive them. The
 * free-coin and daily-reward dialogs also share BuildBalance for the balance at their top.
 */
#include <fmt/core.h>

#include "engine/ParticleSystem.h"
#include "game/menu/dialogs/DialogDailyRewards.h"
#include "game/menu/dialogs/DialogFreeCoin.h"
#include "game/menu/dialogs/DialogTreasureBox.h"
#include "game/menu/widgets/CoinEffectController.h"
#include "game/menu/widgets/DailyRewardItem.h"
#include "game/menu/widgets/NGUIUpdateCoinTextEffect.h"
#include "rules/Rewards.h"
#include "scenes/common/Motion.h"
#include "scenes/menu/CoinParts.h"
#include "scenes/menu/SideScreens.h"

namespace hangars::scenes {
namespace {

// The balance, which counts up and leads to the shop.
NGUIUpdateCoinTextEffect& BuildBalance(GameObject& parent, Vec2 at, theme::Action onClick) {
    constexpr float kWidth = 270;
    GameObject& button = parent.CreateChild("BtnMoney", at);
    // The tap area is 20 wider than the badge.
    theme::Tappable(button, {kWidth + 20, 72}, std::move(onClick));
    ui::Label& label = theme::CoinBadge(button, {.width = kWidth});
    label.gameObject->localPosition.x = 0;
    // Leaves 270 - 116 = 154 units for the number; the plus, 54 wide at x 113, takes up the right
    // end from x 86.
    label.size.x = kWidth - 116;
    GameObject& plus =
        *theme::Shape(button, "Plus", {.at = {kWidth / 2 - 22, 0}, .size = {54, 54}, .colour = theme::kGreen})
             .gameObject;
    theme::Sprite(plus, "Icon", {.sprite = "icons/plus", .size = {32, 32}});

    // Callers read the label back through the counter's txtCoin, so the number and its counting
    // effect refer to the same label.
    return AddCounter<NGUIUpdateCoinTextEffect>(label);
}

// Days count from 1. A day past the end of kPictures makes at() throw, so a longer reward table
// needs more pictures here, and the wide last cell moves with the length of that list.
DailyRewardItem& BuildDay(GameObject& calendar, int day) {
    constexpr Vec2 kCell{172, 150};
    constexpr Vec2 kStep{182, 160};
    constexpr int kColumns = 3;
    constexpr std::array kPictures{"coin",        "coin_pack_1", "coin_pack_1",  "coin_pack_2",
                                   "coin_pack_2", "coin_pack_3", "treasure_open"};

    // The last day has a row to itself.
    const bool isLast = day == std::ssize(kPictures);
    const int row = (day - 1) / kColumns;
    const Vec2 size = isLast ? Vec2(kCell.x + 2 * kStep.x, 112) : kCell;
    // The calendar's origin is its top edge, and cells hang down from it. Day 5 has row 1 and
    // column offset 0, so it sits at x 0, y -160 - 75 = -235. Day 7 has row 2 and is 172 + 364 =
    // 536 wide, as wide as three cells with their gaps, at y -320 - 56 = -376.
    const Vec2 at{isLast ? 0 : static_cast<float>((day - 1) % kColumns - 1) * kStep.x,
                  -static_cast<float>(row) * kStep.y - size.y / 2};
    GameObject& card = theme::Card(calendar, fmt::format("Day{}", day), {.at = at, .size = size});
    if (isLast)
        card.FindChild("Surface")->Get<ui::Sprite>()->colour = Lerp(theme::kGold, theme::kWhite, 0.55F);

    auto& item = card.Add<DailyRewardItem>();
    item.DayCount = day;
    const Vec2 pictureAt = isLast ? Vec2(-110, 2) : Vec2(0, 1);
    // Day 1 shows a single coin, drawn smaller than the packs of the days after it.
    const float side = isLast ? 104 : day == 1 ? 52 : 76;
    theme::Sprite(card, "Picture", {.sprite = kPictures.at(day - 1), .at = pictureAt, .size = {side, side}});
    item.lblDayCount = &theme::Label(card, "LblDay",
                                     {.at = isLast ? Vec2(64, 24) : Vec2(0, 53),
                                      .fontSize = theme::kSmallText,
                                      .colour = theme::kSoftInk});
    item.lblReward = &theme::Label(card, "LblReward",
                                   {.at = isLast ? Vec2(64, -14) : Vec2(0, -50),
                                    .fontSize = isLast ? 36.F : 24.F,
                                    .width = size.x - 16});

    // A cream veil of the card's full size. Disc and tick are its children, so they show and hide
    // with it, and they use pictureAt so that they land on the picture in both layouts.
    item.ClaimedObj =
        theme::Shape(card, "Claimed", {.size = size, .colour = theme::kCream.WithAlpha(0.55F), .radius = 20})
            .gameObject;
    theme::Shape(*item.ClaimedObj, "Disc", {.at = pictureAt, .size = {60, 60}, .colour = theme::kGreen});
    theme::Sprite(*item.ClaimedObj, "Tick", {.sprite = "icons/check", .at = pictureAt, .size = {40, 40}});
    return item;
}

// Makes the alternative contents of one strip. The claim buttons and the already-claimed line
// cover the same 536 units (x -268 to 268), so only one of the two roots can sensibly be active at
// a time. Nothing is hidden here; that is left to the dialog.
void BuildClaimButtons(GameObject& foot, DialogDailyRewards& dialog) {
    dialog.ButtonGroup = &foot.CreateChild("ButtonGroup");
    dialog.ClaimButtonRoot = &dialog.ButtonGroup->CreateChild("ClaimButtons");
    theme::Button(*dialog.ClaimButtonRoot, "BtnClaim",
                  {.text = "dr_claim", .at = {-168, 0}, .size = {200, 84}},
                  [&dialog] { dialog.OnClickNormalClaim(); });
    theme::Button(*dialog.ClaimButtonRoot, "BtnClaimDouble",
                  {.text = "dr_claim_double",
                   .icon = "icons/video",
                   .at = {108, 0},
                   .size = {320, 84},
                   .colour = theme::kOrange},
                  [&dialog] { dialog.OnClickDoubleClaim(); });

    dialog.AlreadyClaimButtonRoot = &dialog.ButtonGroup->CreateChild("AlreadyClaimed");
    theme::Label(*dialog.AlreadyClaimButtonRoot, "LblClaimed",
                 {.text = "dr_claimed",
                  .at = {-262, 2},
                  .fontSize = theme::kSmallText,
                  .align = ui::Align::Left,
                  .width = 360,
                  .lines = 2});
    theme::Button(*dialog.AlreadyClaimButtonRoot, "BtnOk",
                  {.text = "ok", .at = {192, 0}, .size = {152, 84}, .colour = theme::kOrange},
                  [&dialog] { dialog.BtnOKClicked(); });

    // The loading plate and spinner hang from the foot and not from ButtonGroup, so they can stay
    // visible while the whole group is hidden.
    dialog.btnLoading =
        theme::Shape(foot, "BtnLoading", {.size = {380, 80}, .colour = theme::kSand}).gameObject;
    dialog.lblLoading =
        &theme::Label(*dialog.btnLoading, "LblLoading", {.at = {30, 0}, .fontSize = 30, .width = 240});
    dialog.Loading =
        theme::Sprite(foot, "Loading", {.sprite = "loading_0", .at = {-120, 0}, .size = {52, 52}}).gameObject;
    // A full turn ends at the angle where it began, so the endless loop runs without a jump.
    tween::Rotate(*dialog.Loading, -360, 1).SetLoops(Tween::kForever);
}

}  // namespace

DialogFreeCoin& BuildFreeCoinPanel(MenuScene& menu) {
    const theme::DialogParts parts = theme::Dialog(
        menu.screen, "DialogFreeCoin", {.title = "free_coin", .size = {592, 680}, .hasCloseButton = true});
    auto& dialog = parts.root.Add<DialogFreeCoin>();
    SetUpPopup(dialog, parts, menu);
    dialog.mainMenuSFSController = &menu.handler;

    const float top = parts.bodySize.y / 2;
    dialog.textEffect = &BuildBalance(parts.body, {0, top - 28}, [&dialog] { dialog.OnClickMoneyUI(); });
    dialog.lblCoins = dialog.textEffect->txtCoin;

    // The column is 16 wider than the body, so the cards stand out 8 on either side.
    OfferColumn column{parts.body.CreateChild("Offers", {0, top - 72}), parts.bodySize.x + 16, theme::Card};
    AddCommonOffers(column, dialog);
    // Comes after the common offers and so takes row 2, centred at -74 - 2 * 162 = -398 below the
    // column's origin. It has no amount, and its button needs no later access, so the returned
    // reference is dropped.
    AddOffer(column,
             {.button = "BtnDailyRewards",
              .picture = "calendar",
              .title = "dr_title",
              .terms = "dr_text",
              .action = "dr_open",
              .colour = theme::kBlue},
             [&dialog] { dialog.OnClickDailyRewards(); });
    return dialog;
}

DialogDailyRewards& BuildDailyRewards(MenuScene& menu) {
    const theme::DialogParts parts = theme::Dialog(
        menu.screen, "DialogDailyRewards", {.title = "dr_title", .size = {592, 748}, .hasCloseButton = true});
    auto& dialog = parts.root.Add<DialogDailyRewards>();
    SetUpPopup(dialog, parts, menu);
    dialog.mainMenuSfsController = &menu.handler;
    // Must be set before the calendar is built, since its length decides how many days the loop
    // makes.
    dialog.RewardArray = rules::kDailyRewards;

    const float top = parts.bodySize.y / 2;
    dialog.textEffect = &BuildBalance(parts.body, {0, top - 28}, [&dialog] { dialog.OnClickMoneyUI(); });
    dialog.lblCoins = dialog.textEffect->txtCoin;

    GameObject& calendar = parts.body.CreateChild("Calendar", {0, top - 74});
    for (int day = 1; day <= std::ssize(dialog.RewardArray); ++day) {
        // Items are stored in day order, so day d is at index d - 1.
        dialog.dailyRewardItems.push_back(&BuildDay(calendar, day));
    }
    // 48 - top is 48 above the body's lower edge; buttons 84 high centred there reach down to 6
    // above it.
    BuildClaimButtons(parts.body.CreateChild("Foot", {0, 48 - top}), dialog);
    return dialog;
}

DialogTreasureBox& BuildTreasureDialog(MenuScene& menu) {
    const theme::DialogParts parts =
        theme::Dialog(menu.screen, "DialogTreasureBox",
                      {.title = "treasure_box", .size = {560, 660}, .hasCloseButton = true});
    auto& dialog = parts.root.Add<DialogTreasureBox>();
    SetUpPopup(dialog, parts, menu);

    theme::Shape(parts.body, "Disc", {.at = {0, 158}, .size = {208, 208}, .colour = theme::kSkyBottom});
    theme::Sprite(parts.body, "Picture", {.sprite = "treasure_closed", .at = {0, 164}, .size = {176, 176}});
    // Created without text; the dialog fills it through lblTimer.
    dialog.lblTimer =
        &theme::Label(parts.body, "LblTimer", {.at = {0, 14}, .fontSize = 48, .colour = theme::kOrange});
    theme::Paragraph(
        parts.body, "LblHelp",
        {.text = "tb_help", .at = {0, -32}, .width = 490, .height = 124, .align = ui::Align::Centre});
    theme::Button(parts.body, "BtnOk", {.text = "ok", .at = {0, -216}, .colour = theme::kOrange},
                  [&dialog] { dialog.BtnOKClicked(); });
    return dialog;
}

CoinEffectController& BuildCoinEffect(MenuScene& menu) {
    GameObject& root = menu.screen.CreateChild("CoinEffect");
    // Starts inactive, so nothing of the effect shows until the root is switched on.
    root.SetActive(false);
    root.depth = theme::kDialogDepth + 1;
    auto& effect = root.Add<CoinEffectController>();

    const Vec2 screen = theme::ScreenSize();
    // Coins start on a line as wide as the screen, 40 above its top, and head within 15 degrees of
    // straight down (270). About 36 * 1.8 = 65 of them appear. Gravity of one screen height per
    // second squared moves a coin 0.5 * 2.1 * 2.1 = 2.2 screen heights in its lifetime, so it is
    // past the lower edge before it expires.
    const ParticleSystem::Settings coins{.sprite = "coin",
                                         .perSecond = 36,
                                         .duration = 1.8F,
                                         .area = {screen.x, 0},
                                         .lifetime = {2.1F, 2.1F},
                                         .size = {44, 76},
                                         .direction = {255, 285},
                                         .speed = {150, 420},
                                         .spin = {-240, 240},
                                         .gravity = {0, -screen.y}};
    effect.psDroppingCoins = &root.CreateChild("Coins", {0, screen.y / 2 + 40}).Add<ParticleSystem>(coins);
    // Sixteen sparks come at once, then about 22 * 1.4 = 31 more. The last are gone after at most
    // 1.4 + 0.9 = 2.3 seconds, sooner than the coins.
    const ParticleSystem::Settings sparks{.sprite = "icons/star",
                                          .colours = {theme::kGold, theme::kWhite},
                                          .burst = 16,
                                          .perSecond = 22,
                                          .duration = 1.4F,
                                          .area = {240, 60},
                                          .lifetime = {0.5F, 0.9F},
                                          .size = {18, 36},
                                          .speed = {160, 320},
                                          .spin = {-180, 180}};
    effect.psDroppingCoinsSpark = &root.CreateChild("Sparks").Add<ParticleSystem>(sparks);

    GameObject& plate = theme::Panel(root, "CoinsAdded", {.size = {340, 128}});
    effect.imgCoinsAdded = &plate.Add<DrawGroup>();
    // The group fades the plate, its coin and the number as one. At zero the plate stays unseen
    // even once the root is active, until something raises the alpha.
    effect.imgCoinsAdded->alpha = 0;
    theme::Sprite(plate, "Coin", {.sprite = "coin", .at = {-102, 2}, .size = {84, 84}});
    effect.lblCoins = &theme::Label(plate, "LblCoins",
                                    {.at = {46, 2}, .fontSize = 60, .colour = theme::kOrange, .width = 200});
    return effect;
}

}  // namespace hangars::scenes
