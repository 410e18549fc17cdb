/*
 * Builds two pop-ups of the menu, the news panel and the question before leaving. In both, a root
 * that starts switched off carries the controlling class, and the panel beneath it is switched on,
 * so that the root's switch alone shows or hides the whole. The buttons call back into that class.
 * The news panel has a dim of its own, while the exit dialog uses the background of the ordinary
 * dialogs.
 */
#include "engine/Collider2D.h"
#include "game/menu/dialogs/DialogExit.h"
#include "game/menu/widgets/PanNews.h"
#include "scenes/menu/SideScreens.h"
#include "scenes/theme/Theme.h"

namespace hangars::scenes {

PanNews& BuildNewsPanel(MenuScene& menu) {
    // The open position fixes the width: the root marks the panel's left edge, so its open x is
    // minus half the width. An x of -270 would give 540.
    constexpr Vec2 kSize{-2 * PanNews::kOpenPosition.x, 500};
    // The holder's place puts the open panel in the middle of the screen.
    GameObject& holder =
        menu.mainMenu.gameObject->CreateChild("News", {0, kSize.y / 2 - PanNews::kOpenPosition.y});
    holder.depth = 1;
    GameObject& root = holder.CreateChild("PanNews", PanNews::kParkedPosition);
    root.SetActive(false);
    auto& news = root.Add<PanNews>();
    // Null unless BuildHub has already run.
    news.btnNews = menu.btnNews;

    GameObject& dim = theme::Dim(root, "Dim");
    dim.SetActive(true);
    // A tap beside the panel closes it just as the close button does.
    dim.Add<ui::Button>().onClick = [&news] { news.BtnCloseClicked(); };

    const theme::DialogParts parts =
        theme::Dialog(root, "Panel", {.title = "news_title", .size = kSize, .hasCloseButton = true});
    parts.root.SetActive(true);
    // Hangs the panel from its top left corner. With the root at kOpenPosition, the offsets of
    // holder, root and panel add up to zero both ways: in y, 250 - open.y, then open.y, then -250.
    parts.root.localPosition = {kSize.x / 2, -kSize.y / 2, 0};
    parts.close->onClick = [&news] { news.BtnCloseClicked(); };

    news.lblTitle = &theme::Label(parts.body, "LblNewsTitle",
                                  {.at = {0, parts.bodySize.y / 2 - 36},
                                   .fontSize = theme::kHeadingText,
                                   .width = parts.bodySize.x,
                                   .lines = 2});
    news.lblTitle->size.y = 84;
    // The list is 92 shorter than the body and sits 46 lower, so it reaches the bottom edge and
    // leaves the top 92 to the title.
    ui::ScrollView& view =
        theme::ScrollList(parts.body, "Text", {.at = {0, -46}, .size = parts.bodySize - Vec2(0, 92)});
    view.gameObject->Add<ui::Button>().onClick = [&news] { news.OnLinkClicked(); };
    news.lblContent =
        &theme::Paragraph(*view.content, "LblNewsContent",
                          {.text = "no_news_text", .width = parts.bodySize.x, .hasMarkup = true});
    return news;
}

DialogExit& BuildExitDialog(MenuScene& menu) {
    GameObject& root = menu.screen.CreateChild("DialogExit");
    root.SetActive(false);
    root.depth = theme::kDialogDepth;
    root.Add<DrawGroup>();
    auto& dialog = root.Add<DialogExit>();
    dialog.imgBackground = &menu.dialogBackground;

    const theme::DialogParts parts =
        theme::Dialog(root, "Container", {.title = "exit_title", .size = {560, 350}});
    parts.root.SetActive(true);
    // The class gets the container apart from its own object, so the two can be moved or scaled
    // separately.
    dialog.transContainer = &parts.root;
    theme::Label(parts.body, "LblQuestion",
                 {.text = "exit_question", .at = {0, 52}, .fontSize = 28, .width = 500});
    theme::Button(parts.body, "BtnYes",
                  {.text = "exit_quit", .icon = "icons/exit", .at = {-130, -62}, .size = {240, 80}},
                  [&dialog] { dialog.BtnYesClicked(); });
    theme::Button(parts.body, "BtnNo",
                  {.text = "exit_stay",
                   .icon = "icons/play",
                   .at = {130, -62},
                   .size = {240, 80},
                   .colour = theme::kOrange},
                  [&dialog] { dialog.BtnNoClicked(); });
    return dialog;
}

}  // namespace hangars::scenes
