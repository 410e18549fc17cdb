/*
 * Builds the two system dialogs, the native message box and the store's purchase sheet, on a
 * common base. PopUp dims the screen and opens the dialog, and InButtonRow places the buttons at
 * its foot. The buttons only report the answer to the platform; PlatformOverlay destroys the
 * returned root when the message or sheet is no longer current.
 */
#include "scenes/overlay/SystemDialogs.h"

#include <algorithm>

#include "engine/Tween.h"
#include "game/entity/ShopItem.h"
#include "game/services/ShopUtil.h"
#include "platform/Platform.h"
#include "scenes/theme/Theme.h"
#include "ui/Localization.h"

namespace hangars::scenes {
namespace {

constexpr Vec2 kMessageSize{560, 420};
constexpr Vec2 kSheetSize{560, 600};
constexpr Vec2 kButtonSize{240, 80};
constexpr float kButtonGap = 20;
constexpr float kPopFromScale = 0.85F;
constexpr float kPopSeconds = 0.18F;

// Switches the dim layer and the dialog on itself, so the caller gets them already open. The
// dialog grows from 0.85 to full size, passing it slightly before it settles, and does so even
// while the game's time is stopped.
theme::DialogParts PopUp(GameObject& root, const theme::DialogOptions& options) {
    theme::Dim(root, "Dim").SetActive(true);
    const theme::DialogParts dialog = theme::Dialog(root, "Dialog", options);
    dialog.root.SetActive(true);
    dialog.root.localScale = {kPopFromScale, kPopFromScale, 1};
    tween::Scale(dialog.root, {1, 1, 1}, kPopSeconds).SetEase(Ease::OutBack).IgnoreTimeScale();
    return dialog;
}

// A place in the row at the foot of a dialog. The first is the main action, and stands on the right.
theme::ButtonOptions InButtonRow(const theme::DialogParts& dialog, std::size_t index, std::size_t count) {
    // Buttons keep their full width while they fit, then shrink to share the row. In a body 520
    // wide, two get a step of 260 and stand at 130 and -130, each 240 wide; three get a step of
    // 180 and a width of 160, at 180, 0 and -180. Count must not be zero. The y value puts their
    // lower edge on the lower edge of the body.
    const auto places = static_cast<float>(count);
    const float step = std::min(kButtonSize.x + kButtonGap, (dialog.bodySize.x + kButtonGap) / places);
    return {.at = {((places - 1) / 2 - static_cast<float>(index)) * step,
                   (kButtonSize.y - dialog.bodySize.y) / 2},
            .size = {step - kButtonGap, kButtonSize.y},
            .colour = index == 0 ? theme::kOrange : theme::kBlue};
}

void DescribeProduct(GameObject& card, const platform::Product& product) {
    // The lookup may find no pack; then the sheet shows the gift picture, the raw product id and a
    // price such as "USD 1.99". For a pack, the type without its first character is the picture's
    // number, so a type ending in 3 after one letter gives coin_pack_3. The type must not be
    // empty, or substr throws.
    const ShopItem* pack = ShopUtil::GetInstance().GetBoughtItem(product.id);
    const std::string picture = pack ? "coin_pack_" + pack->type.substr(1) : "gift";
    const std::string name = pack ? pack->GetCoinsString(ui::Localize("coin")) : product.id;
    const std::string price = pack
                                  ? pack->GetPriceString()
                                  : fmt::format("{} {:.2f}", product.isoCurrencyCode, product.localizedPrice);

    theme::Sprite(card, "ImgProduct", {.sprite = picture, .at = {-160, 0}, .size = {150, 150}});
    theme::Label(card, "LblProduct",
                 {.literal = name, .at = {-64, 26}, .fontSize = 36, .align = ui::Align::Left, .width = 296});
    theme::Label(card, "LblPrice",
                 {.literal = ui::Localize("store_list_price", price),
                  .at = {-64, -28},
                  .colour = theme::kSoftInk,
                  .align = ui::Align::Left,
                  .width = 296});
}

}  // namespace

GameObject& BuildNativeMessageBox(GameObject& parent,
                                  const std::shared_ptr<const platform::NativeMessageBox::Message>& message) {
    GameObject& root = parent.CreateChild("NativeMessageBox");
    const theme::DialogParts dialog = PopUp(root, {.size = kMessageSize});
    dialog.title.SetText(message->title);

    // The text takes the body's height less the button row and one gap. Its centre moves up by
    // half of those, 50, so it ends 20 above the buttons.
    const float textHeight = dialog.bodySize.y - kButtonSize.y - kButtonGap;
    theme::Label(dialog.body, "LblMessage",
                 {.literal = message->text,
                  .at = {0, (dialog.bodySize.y - textHeight) / 2},
                  .fontSize = 28,
                  .width = dialog.bodySize.x,
                  .lines = 0})
        .size.y = textHeight;

    for (std::size_t index = 0; index < message->buttons.size(); ++index) {
        // Message is captured both to be compared and to be kept alive, so a later message cannot
        // take over its address and pass for it.
        const auto press = [message, index] {
            // Two clicks in one frame must not answer the next message unseen.
            platform::NativeMessageBox& box = platform::Platform::Get().messageBox;
            if (box.Current() == message) box.Press(index);
        };
        theme::Button(dialog.body, fmt::format("NativeButton{}", index + 1),
                      InButtonRow(dialog, index, message->buttons.size()), press)
            .caption->SetText(message->buttons[index]);
    }
    return root;
}

GameObject& BuildPurchaseSheet(GameObject& parent, const std::shared_ptr<platform::PurchaseSheet>& sheet) {
    GameObject& root = parent.CreateChild("PurchaseSheet");
    const theme::DialogParts dialog =
        PopUp(root, {.title = "store_title", .size = kSheetSize, .colour = theme::kGreen});

    DescribeProduct(theme::Card(dialog.body, "Product", {.at = {0, 138}, .size = {dialog.bodySize.x, 184}}),
                    sheet->product);
    theme::Label(dialog.body, "LblNoCharge",
                 {.text = "store_no_charge",
                  .at = {0, -4},
                  .fontSize = theme::kHeadingText,
                  .colour = theme::kGreen,
                  .width = dialog.bodySize.x});
    theme::Paragraph(dialog.body, "LblExplanation",
                     {.text = "store_explanation",
                      .at = {0, -38},
                      .width = dialog.bodySize.x,
                      .height = 104,
                      .align = ui::Align::Centre});

    // Index 0 is the orange main button on the right, and cancel stands to its left. Both capture
    // the sheet by value, so it exists whenever they are tapped. The back key gives the same
    // answer as cancel.
    theme::Button(dialog.body, "BtnConfirmPurchase", InButtonRow(dialog, 0, 2), [sheet] {
        sheet->answer(true);
    }).caption->SetKey("store_confirm");
    theme::Button(dialog.body, "BtnCancelPurchase", InButtonRow(dialog, 1, 2), [sheet] {
        sheet->answer(false);
    }).caption->SetKey("cancel");
    return root;
}

}  // namespace hangars::scenes
