#pragma once

#include <string>
#include <vector>

#include "scenes/theme/Controls.h"
#include "ui/Box.h"
#include "ui/Grid.h"
#include "ui/LoopingTween.h"
#include "ui/ScrollBar.h"
#include "ui/ScrollView.h"
#include "ui/Table.h"
#include "ui/TextList.h"

// What holds the rest: the sky, pages, dialogs and lists.
namespace hangars::theme {

// The screen in design units: 640 by 960, or taller.
Vec2 ScreenSize();
// Empty objects at the middle of the screen's top and bottom edges, for a parent that is at its centre.
GameObject& TopEdge(GameObject& parent, std::string name = "Top");
GameObject& BottomEdge(GameObject& parent, std::string name = "Bottom");

struct SkyParts {
    GameObject& root;
    ui::Box& backdrop;
    std::vector<Ref<ui::TweenPosition>> clouds;  // Already drifting.
};
// Fills the screen, behind its siblings.
SkyParts Sky(GameObject& parent, int cloudCount = 6);

struct PageOptions {
    std::string title;
    bool hasCoinBadge = false;
    float coinBadgeWidth = 190;
    float bottomHeight = 0;  // The room to keep for the bottom strip: about 120 for a row of buttons.
};
struct PageParts {
    GameObject& root;    // Switched on. It stands at the centre of the screen.
    GameObject& top;     // The centre of the header: back button, title, coins.
    GameObject& body;    // The centre of the room between the two strips.
    GameObject& bottom;  // The centre of the bottom strip, which leaves room to be lowered on tall screens.
    Vec2 bodySize;       // 592 by 824 on the design screen without a bottom strip; grows with the screen.
    ui::Label& title;
    ui::Button& back;  // "BtnBack": set its onClick.
    ui::Label* coins;  // Null without a badge.
};
PageParts Page(GameObject& parent, std::string name, const PageOptions& options);

// Covers the screen and swallows taps, unseen. Starts switched off.
GameObject& Cover(GameObject& parent, std::string name);
// A cover that darkens the screen, with a DrawGroup to fade it, at kDimDepth. Starts switched off.
GameObject& Dim(GameObject& parent, std::string name);

struct DialogOptions {
    std::string title;
    Vec2 size{560, 440};  // The header included.
    bool hasCloseButton = false;
    Colour colour = kBlue;  // The header's.
};
struct DialogParts {
    GameObject& root;  // At kDialogDepth, with a DrawGroup. Starts switched off.
    GameObject& body;  // The centre of the room below the header.
    Vec2 bodySize;     // The dialog's size less 56 by 132.
    ui::Label& title;
    ui::Button* close;  // "BtnClose", or null: set its onClick.
};
DialogParts Dialog(GameObject& parent, std::string name, const DialogOptions& options);

struct ListOptions {
    Vec2 at{0, 0};
    Vec2 size{kContentWidth, 600};
};
// A clipped, scrolling area with a thin bar. Rows go under its `content`, downwards from y 0; add a ui::Grid
// or a ui::Table to the content to have them placed.
ui::ScrollView& ScrollList(GameObject& parent, std::string name, const ListOptions& options);
// A scroll list of running text.
ui::TextList& TextLog(GameObject& parent, std::string name, const ListOptions& options);

}  // namespace hangars::theme
